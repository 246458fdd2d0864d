#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Orvane/Monetization/PauseWhenFullscreenAdOpen.h"
#include "Support/AdNetworksTest.h"

using namespace Orvane;
using namespace Sdk;
using testing::ElementsAre;
using testing::Pair;

namespace {

struct Network {
  const char* name;
  const char* locale;
  Step load, show;
};

class EitherNetwork : public AdNetworksTest, public testing::WithParamInterface<Network> {
 protected:
  EitherNetwork() { Launch(GetParam().locale); }
};

INSTANTIATE_TEST_SUITE_P(Ads, EitherNetwork,
                         testing::Values(Network{"Admob", "en_US", LocalMobileAds::kLoad, LocalMobileAds::kShow},
                                         Network{"LevelPlay", "ru_RU", LocalLevelPlay::kLoad, LocalLevelPlay::kShow}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EitherNetwork, ABannerComesOnceAdsAreBackInStock) {
  GetParam().load.Set(Outcome::Fail);
  ads->m_autoRequestAdFormats = {};
  Settle();
  ads->ShowBanner(false);
  ads->ShowBanner(false);
  Settle();
  EXPECT_FALSE(OnScreen(TestAds::kBanner));
  EXPECT_TRUE(Logged("Error: No fill"));

  GetParam().load.Set(Outcome::Succeed);
  RunSeconds(2);
  EXPECT_TRUE(OnScreen(TestAds::kBanner));
}

TEST_P(EitherNetwork, ABannerHiddenOrDestroyedAtAnyPointOfItsLoadStaysAwayAndComesBack) {
  Settle();
  for (int frames = 0; frames < 4; ++frames) {
    for (const auto remove : {&AdsManager::HideBanner, &AdsManager::DestroyBanner}) {
      ads->ShowBanner(false);
      RunFrames(frames);
      ((*ads).*remove)();
      Settle();
      EXPECT_FALSE(OnScreen(TestAds::kBanner)) << frames;
      ads->ShowBanner(false);
      Settle();
      EXPECT_TRUE(OnScreen(TestAds::kBanner)) << frames;
      ads->DestroyBanner();
    }
  }
}

TEST_P(EitherNetwork, ARewardedAdPaysOnceAndLoadsAgainButAFailedShowPaysNothing) {
  Settle();
  std::vector<std::pair<std::string, double>> rewards;
  int callbacks = 0;
  ads->OnRewardAmountEarned.Add(*this, [&](const auto& label, double amount) { rewards.emplace_back(label, amount); });
  ads->ShowRewarded([&] { ++callbacks; });
  Settle();
  Click(TestAds::kCloseButton);
  EXPECT_TRUE(ads->rewarded().loaded);

  GetParam().show.Set(Outcome::Fail);
  ads->ShowRewarded([&] { ++callbacks; });
  Settle();
  EXPECT_TRUE(Logged("[REWARDED.OnShowFailedEvent]"));
  EXPECT_FALSE(ads->rewarded().showing);
  EXPECT_THAT(rewards, ElementsAre(Pair("coins", 10)));
  EXPECT_EQ(callbacks, 1);
}

TEST_P(EitherNetwork, TimeAndSoundStopForTheWholeAdAndThenRunAgain) {
  Build([](GameObject& object) {
    auto& pauser = object.Add<PauseWhenFullscreenAdOpen>();
    pauser.platforms = {Device::Current().platform};
    pauser.formats = {AdFormat::NONE, AdFormat::INTERSTITIAL};  // a value that names no format is passed over
  });
  Time::SetScale(0.5f);
  Settle();
  for (const bool switchesApp : {false, true}) {
    ads->ShowInterstitialAd();
    Settle();
    runtime->SetInBackground(switchesApp);
    runtime->SetInBackground(false);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Audio::Paused());

    Click(TestAds::kCloseButton);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(Audio::Paused());
  }
}

TEST_F(AdNetworksTest, BothSdksAreToldThatTheAppIsForChildren) {
  Launch();
  const auto& mobileAds = Use<MobileAds, LocalMobileAds>();
  auto& levelPlay = Use<LevelPlay, LocalLevelPlay>();
  ads->SetAdsConfiguration({.TimeHighCPM = 60, .RAM_Limit_GB = 0});
  Settle();
  ads->ShowBanner(true);

  EXPECT_EQ(levelPlay.metaData["is_child_directed"], "true");
  EXPECT_EQ(mobileAds.configuration.tagForChildDirectedTreatment, true);
  EXPECT_EQ(mobileAds.configuration.tagForUnderAgeOfConsent, std::nullopt);
  EXPECT_EQ(mobileAds.configuration.maxAdContentRating, "G");
  EXPECT_THAT(mobileAds.requestByAdUnit.at("rewarded").extras, ElementsAre(Pair("npa", "1")));
  EXPECT_THAT(mobileAds.requestByAdUnit.at("high").extras,
              ElementsAre(Pair("collapsible", "bottom"), Pair("npa", "1")));
}

TEST_F(AdNetworksTest, OneNetworkServesWhileTheOtherFailsToStart) {
  Launch();
  LocalLevelPlay::kInit.Set(Outcome::Fail);
  RunSeconds(2);
  EXPECT_TRUE(Logged("[LEVELPLAY] Initialization FAILED: No connection"));
  EXPECT_FALSE(ads->IsInitialized());
  EXPECT_TRUE(ads->WillInterstitialBeShown());
}

}  // namespace
