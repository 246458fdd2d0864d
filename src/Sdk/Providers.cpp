// What stands behind each outside service. To use a real SDK, return its adapter here in place of the stand-in.
#include "Sdk/Providers.h"

#include "Sdk/AnrPlugin/LocalAnrPlugin.h"
#include "Sdk/Firebase/LocalFirebase.h"
#include "Sdk/InAppReview/LocalInAppReview.h"
#include "Sdk/LevelPlay/LocalLevelPlay.h"
#include "Sdk/MobileAds/LocalMobileAds.h"
#include "Sdk/Singular/LocalSingular.h"
#include "Sdk/UserMessaging/LocalUserMessaging.h"

namespace Sdk {

std::unique_ptr<AnrPlugin> AnrPlugin::Create() { return std::make_unique<LocalAnrPlugin>(); }
std::unique_ptr<Firebase> Firebase::Create() { return std::make_unique<LocalFirebase>(); }
std::unique_ptr<InAppReview> InAppReview::Create() { return std::make_unique<LocalInAppReview>(); }
std::unique_ptr<LevelPlay> LevelPlay::Create() { return std::make_unique<LocalLevelPlay>(); }
std::unique_ptr<MobileAds> MobileAds::Create() { return std::make_unique<LocalMobileAds>(); }
std::unique_ptr<Singular> Singular::Create() { return std::make_unique<LocalSingular>(); }
std::unique_ptr<UserMessaging> UserMessaging::Create() { return std::make_unique<LocalUserMessaging>(); }

}  // namespace Sdk
