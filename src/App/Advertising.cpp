/*
 * Puts both ad networks, the ads manager, consent, attribution and the start-up pass on one object
 * and joins them by reference and callback. Consent's pass starts attribution. The start-up pass
 * watches consent and Firebase, then has the remote settings applied and the ads started. Several
 * steps reach other managers through Instance(), so those must have been added by the time they
 * run.
 */
#include "App/Advertising.h"

#include "Engine/Host/Application.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Ads/Core/CollapsibleBannerManager.h"
#include "Orvane/Ads/Core/ConsentManager.h"
#include "Orvane/Ads/Module_Admob/AdmobAdsNetwork.h"
#include "Orvane/Ads/Module_LevelPlay/LevelPlayAdsNetwork.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Orvane/Monetization/OnPaidAdFirebaseEventSender.h"
#include "Orvane/Monetization/PauseWhenFullscreenAdOpen.h"
#include "Orvane/Monetization/RemoteAdsConfigurationSetter.h"
#include "Orvane/Monetization/RemoteCollapsableBannerConfigurationSetter.h"
#include "Orvane/Singular/OnPaidAdSingularEventSender.h"
#include "Orvane/Singular/SetSingularLimitDataSharing.h"
#include "Orvane/Singular/SingularEventSender.h"
#include "Orvane/Utility/InitializableSystemInitializationPassCallbacks.h"

namespace {

using namespace Orvane;
using namespace Orvane::Monetization;
using StartUp = InitializableSystemInitializationPassCallbacks;

// Ads start without the remote settings if those take longer than this.
constexpr float kRemoteSettingsSeconds = 5;
constexpr float kStartUpCheckSeconds = 0.25f;

// The ids of both networks belong to no account.
AdsNetwork& AddAdmob(GameObject& object) {
  auto& admob = object.Add<AdmobAdsNetwork>();
  admob.m_ids_android = AdmobIds::ForTesting();
  admob.m_bannerSize = AdmobAdsNetwork::BannerSize::STANDARD;
  return admob;
}

AdsNetwork& AddLevelPlay(GameObject& object) {
  auto& levelPlay = object.Add<LevelPlayAdsNetwork>();
  levelPlay.m_ids_android = {"test-app", "test-banner", "test-interstitial", "test-rewarded"};
  return levelPlay;
}

// The manager refers to the two networks, so both must be on the object already. The worldwide
// network fills each slot of its list, while the Russian one takes the first three.
void AddAds(GameObject& object, AdsNetwork& worldWide, AdsNetwork& russia) {
  auto& ads = object.Add<AdsManager>();
  ads.m_worldWideAdsNetworks.fill(worldWide);
  ads.m_russiaAdsNetworks = {russia, russia, russia};  // it has no rewarded interstitial or app-open ad
  ads.m_enableDebugger = Application::Settings().debug;

  auto& pauser = object.Add<PauseWhenFullscreenAdOpen>();
  pauser.platforms = {Platform::Linux};
  // These formats cover the whole screen. A banner leaves the game in view, so it is not in the
  // list.
  pauser.formats = {AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN};

  // StartAds finds this manager and the ads manager through Instance(), so both are added here,
  // well before the start-up pass calls it.
  object.Add<CollapsibleBannerManager>();
  object.Add<RemoteCollapsableBannerConfigurationSetter>();
  object.Add<OnPaidAdFirebaseEventSender>();
}

ConsentManager& AddConsent(GameObject& object, AdsNetwork& network) {
  auto& consent = object.Add<ConsentManager>();
  consent.m_adsNetwork = network;
  // The game is made for children, and this marks its ad requests accordingly. It is set while
  // building, before consent starts.
  consent.m_tagForChildDirectedTreatment = true;
  return consent;
}

// It starts after consent, which decides what it may share.
void AddAttribution(GameObject& object, ConsentManager& consent) {
  auto& singular = object.Add<SingularManager>();
  // Left on, this would let attribution start by itself without waiting for consent; the callback
  // on the next line starts it instead.
  singular._initializeOnStart = false;
  consent.OnInitializationPass.Add(singular, &SingularManager::StartInitialization);

  object.Add<SetSingularLimitDataSharing>()._singularManager = singular;
  object.Add<OnPaidAdSingularEventSender>();
  // Appended, because the event manager's list already holds the Firebase sender. BuildAnalytics
  // assigns that list, so running it after this would drop the Singular sender.
  EventManager::Instance()->eventSenders.push_back(object.Add<SingularEventSender>());
}

// The settings go in before either manager starts, so that both start with whatever values have
// arrived by then.
void StartAds(RemoteAdsConfigurationSetter& settings) {
  settings.SetAdsConfigurationFromRemote();
  AdsManager::Instance()->StartInitialization();
  CollapsibleBannerManager::Instance()->StartInitialization();

  // Settings that come late still set the gap between ads, and the end of the phase.
  FirebaseManager::Instance()->OnInitializationPass.Add(settings,
                                                        &RemoteAdsConfigurationSetter::SetAdsConfigurationFromRemote);
}

void AddStartUp(GameObject& object, ConsentManager& consent) {
  auto& startUp = object.Add<StartUp>();
  startUp.checkSecondsInverval = kStartUpCheckSeconds;
  // Timeouts pair with systems by position: consent has kUntilPass, and Firebase has 5 seconds.
  startUp.configs = {
      {.systems = {consent, FirebaseManager::Instance()}, .timeouts = {StartUp::kUntilPass, kRemoteSettingsSeconds}}};

  auto& settings = object.Add<RemoteAdsConfigurationSetter>();
  // This needs the entry assigned above, since front() of an empty list is invalid. The lambda
  // keeps a reference to the settings component, which sits on the same object as the start-up
  // pass.
  startUp.configs.front().callbacks.Add(settings, [&settings] { StartAds(settings); });
}

}  // namespace

// The order matters: the networks come before the managers that refer to them, and consent before
// attribution and start-up, which both hook onto it. AdMob serves as the worldwide network and as
// consent's, LevelPlay only as the Russian one.
void BuildAdvertising(GameObject& object) {
  auto& admob = AddAdmob(object);
  AddAds(object, admob, AddLevelPlay(object));
  auto& consent = AddConsent(object, admob);
  AddAttribution(object, consent);
  AddStartUp(object, consent);
}
