/*
 * Runs the ad system against local versions of the AdMob and LevelPlay SDKs and checks what
 * reaches the screen, the log, the SDKs and the app's events. The locale passed to Launch decides
 * who serves: en_US gets AdMob and ru_RU gets LevelPlay. The parameterised tests run once for each
 * network, while the others pin down units, sizes, request extras, revenue and start-up. Loads and
 * callbacks take frames, so a test changes settings after Launch, lets Settle, RunFrames or
 * RunSeconds pass, and then checks.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Screen.h"
#include "Orvane/Monetization/PauseWhenFullscreenAdOpen.h"
#include "Support/AdNetworksTest.h"

using namespace Orvane;
using namespace Sdk;
using testing::ElementsAre;
using testing::Pair;

namespace {

// One row for each network. The tests set an outcome through the Step held here, a copy of the
// SDK's own, and count on the SDK obeying it; a Step that kept its outcome in itself would break
// them.
struct Network {
  const char* name;
  const char* locale;
  Step load, show;
};

class EitherNetwork : public AdNetworksTest, public testing::WithParamInterface<Network> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam already works in the
  // constructor, and each test body finds the app launched.
  EitherNetwork() { Launch(GetParam().locale); }
};

INSTANTIATE_TEST_SUITE_P(Ads, EitherNetwork,
                         testing::Values(Network{"Admob", "en_US", LocalMobileAds::kLoad, LocalMobileAds::kShow},
                                         Network{"LevelPlay", "ru_RU", LocalLevelPlay::kLoad, LocalLevelPlay::kShow}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EitherNetwork, ABannerComesOnceAdsAreBackInStock) {
  // Set before the first Settle, so that the first load is the one that fails.
  GetParam().load.Set(Outcome::Fail);
  ads->m_autoRequestAdFormats = {};
  Settle();
  ads->ShowBanner(false);
  // A second request while the first is pending must neither upset it nor be needed for the banner
  // to come.
  ads->ShowBanner(false);
  Settle();
  EXPECT_FALSE(OnScreen(TestAds::kBanner));
  EXPECT_TRUE(Logged("Error: No fill"));

  GetParam().load.Set(Outcome::Succeed);
  // Nobody asks for the banner again: the request made while stock was out is still remembered,
  // and a new attempt within two seconds fulfils it.
  RunSeconds(2);
  EXPECT_TRUE(OnScreen(TestAds::kBanner));
}

TEST_P(EitherNetwork, ABannerHiddenOrDestroyedAtAnyPointOfItsLoadStaysAwayAndComesBack) {
  Settle();
  // Zero to three frames catch the load at different points. With 0 the removal follows the
  // request at once, and a load that ends later must not bring the banner back.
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
      // Drops the banner that has just come back, so that the next round begins with a new load
      // and not with one already there.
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

  // The second ad is loaded by now, so it is the show that fails and not the load.
  GetParam().show.Set(Outcome::Fail);
  ads->ShowRewarded([&] { ++callbacks; });
  Settle();
  EXPECT_TRUE(Logged("[REWARDED.OnShowFailedEvent]"));
  EXPECT_FALSE(ads->rewarded().showing);
  // Two shows, yet one reward and one callback: both still come from the ad that was closed
  // normally.
  EXPECT_THAT(rewards, ElementsAre(Pair("coins", 10)));
  EXPECT_EQ(callbacks, 1);
}

TEST_P(EitherNetwork, TimeAndSoundStopForTheWholeAdAndThenRunAgain) {
  Build([](GameObject& object) {
    auto& pauser = object.Add<PauseWhenFullscreenAdOpen>();
    pauser.platforms = {Device::Current().platform};
    pauser.formats = {AdFormat::NONE, AdFormat::INTERSTITIAL};  // a value that names no format is passed over
  });
  // Half speed, not 1, so that a resume which simply set normal speed would be caught.
  Time::SetScale(0.5f);
  Settle();
  for (const bool switchesApp : {false, true}) {
    ads->ShowInterstitialAd();
    Settle();
    // In the first round this changes nothing. In the second the app really leaves and returns
    // while the ad is up, and that return must not start time or sound early.
    runtime->SetInBackground(switchesApp);
    runtime->SetInBackground(false);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Audio::Paused());

    Click(TestAds::kCloseButton);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(Audio::Paused());
  }
}

// AdMob counts in millionths, and the figure is divided in single precision; LevelPlay counts in dollars.
TEST_F(AdNetworksTest, RevenueReachesTheAppInWholeUnitsOfItsCurrency) {
  struct Case {
    const char* locale;
    AdFormat format;
    AdRevenueData expected;
  };
  // For AdMob, 1500 millionths divided as floats give 0.0015 only to single precision, which
  // widens to 0.001500000013038516. LevelPlay's 0.0015 is a double from the start and stays exact.
  const Case cases[] = {
      {"en_US",
       AdFormat::INTERSTITIAL,
       {.platform = "Admob", .currency = "USD", .revenue = 0.001500000013038516, .type = "INTERSTITIAL"}},
      {"en_US",
       AdFormat::BANNER,
       {.platform = "Admob", .currency = "USD", .revenue = 0.00019999999494757503, .type = "BANNER"}},
      {"ru_RU",
       AdFormat::INTERSTITIAL,
       {.platform = "IronSource", .currency = "USD", .revenue = 0.0015, .precision = "BID", .type = "interstitial"}},
  };
  for (const Case& c : cases) {
    Launch(c.locale);
    std::vector<AdRevenueData> paid;
    Settle();
    ads->OnPaidEvent.Add(*this, [&paid](const AdRevenueData& data) { paid.push_back(data); });
    c.format == AdFormat::BANNER ? ads->ShowBanner(false) : ads->ShowInterstitialAd();
    Settle();

    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(paid.size(), 1u) << c.locale << " " << ToString(c.format);
    const auto& [expected, got] = std::tie(c.expected, paid.front());
    EXPECT_EQ(std::tie(got.platform, got.currency, got.precision, got.type),
              std::tie(expected.platform, expected.currency, expected.precision, expected.type));
    // Compared exactly, as the expected figures include the rounding. Seventeen digits in the
    // message are enough to tell any two doubles apart.
    EXPECT_EQ(got.revenue, expected.revenue)
        << got.platform << " " << got.type << fmt::format(": {:.17g}", got.revenue);
  }
}

// The banner and the interstitial take the ad unit of the phase's price; the other formats have one unit each.
TEST_F(AdNetworksTest, AdMobTakesTheAdUnitsOfThePhase) {
  struct Case {
    const char* phase;
    AdsConfiguration settings;
    const char* banner;
    const char* interstitial;
  };
  // The time that is set selects the phase, and with none set it is the normal one. NO_ADS has no
  // price of its own and falls to the normal units.
  const Case cases[] = {
      {"NO_ADS", {.TimeNoAds = 60, .RAM_Limit_GB = 0}, "normal", "i-normal"},
      {"HIGH_CPM", {.TimeHighCPM = 60, .RAM_Limit_GB = 0}, "high", "i-high"},
      {"MEDIUM_CPM", {.TimeMediumCPM = 60, .RAM_Limit_GB = 0}, "medium", "i-medium"},
      {"NORMAL_CPM", {}, "normal", "i-normal"},
  };
  for (const Case& c : cases) {
    Launch();
    // Taken before Settle as a reference, so it sees the requests made later. The new launch for
    // each case keeps the units of the last one out.
    const auto& requests = Use<MobileAds, LocalMobileAds>().requestByAdUnit;
    admob->m_ids_android.interstitial = {"i-high", "i-medium", "i-normal"};
    // The ids are changed, then taken up by SetIds, and both come before Settle, when the loads go
    // out.
    admob->SetIds();
    ads->SetAdsConfiguration(c.settings);
    Settle();
    ads->LoadBanner();
    Settle();
    EXPECT_STREQ(ToString(ads->CurrentAdPhase()), c.phase);
    std::set<std::string> units;
    for (const auto& [unit, request] : requests) units.insert(unit);
    // The empty one is that of the formats that have none here.
    EXPECT_EQ(units, (std::set<std::string>{c.banner, c.interstitial, "rewarded", ""})) << c.phase;
  }
}

// In test mode AdMob takes the network's public test units, one for each format and the same in every phase;
// LevelPlay has none, and keeps its own.
TEST_F(AdNetworksTest, TestModeTakesAdMobsTestUnitsOnly) {
  const std::set<std::string> testUnits = {
      "ca-app-pub-3940256099942544/6300978111",  // banner
      "ca-app-pub-3940256099942544/1033173712",  // interstitial
      "ca-app-pub-3940256099942544/5224354917",  // rewarded
      "ca-app-pub-3940256099942544/5354046379",  // rewarded interstitial
      "ca-app-pub-3940256099942544/9257395921",  // app open
  };
  for (const AdsConfiguration& phase : {AdsConfiguration{.TimeHighCPM = 60, .RAM_Limit_GB = 0},
                                        AdsConfiguration{.TimeMediumCPM = 60, .RAM_Limit_GB = 0}, AdsConfiguration{}}) {
    Launch();
    const auto& mobileAds = Use<MobileAds, LocalMobileAds>();
    // Switched on before Settle, since a load that had already gone out would carry the app's own
    // unit.
    ads->m_testAds = true;
    ads->SetAdsConfiguration(phase);
    Settle();
    ads->LoadBanner();
    Settle();
    std::set<std::string> units;
    for (const auto& [unit, request] : mobileAds.requestByAdUnit) units.insert(unit);
    EXPECT_EQ(units, testUnits) << ToString(ads->CurrentAdPhase());
  }

  Launch("ru_RU");
  auto& levelPlay = *ads->Object().Get<LevelPlayAdsNetwork>();
  levelPlay.m_ids_android.interstitialId = "lp-interstitial";
  levelPlay.SetIds();
  ads->m_testAds = true;
  Settle();
  EXPECT_TRUE(Logged("[INTERSTITIAL.OnLoadedEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-interstitial"));
}

// A tablet has a diagonal over six and a half inches and is squatter than 2:1. A standard banner is taller there.
TEST_F(AdNetworksTest, TheBannerIsTallerOnATablet) {
  struct Case {
    Vec2 pixels;
    float dpi;
    bool tablet;
    int standardPoints;
    float shareOfHeight;  // of a standard banner
  };
  // The share is points times dpi over 160, divided by the height: 50 points at 420 dpi are 131.25
  // pixels, about 0.068 of 1920. The last screen has a diagonal of 2400 pixels, or 8.57 inches at
  // 280 dpi, and a ratio of 1.33, so it alone is a tablet.
  const Case cases[] = {
      {{1080, 1920}, 420, false, 50, 50 * 420.f / 160 / 1920},
      {{1080, 2400}, 400, false, 50, 50 * 400.f / 160 / 2400},  // 6.58 inches, but long and narrow
      {{1080, 2160}, 300, false, 50, 50 * 300.f / 160 / 2160},  // 8 inches, at exactly 2:1
      {{1440, 1920}, 280, true, 90, 90 * 280.f / 160 / 1920},
  };
  Launch();
  for (const Case& c : cases) {
    Screen::SetWindowSize(c.pixels);
    Device::Current().dpi = c.dpi;
    EXPECT_EQ(AdsManager::IsTablet(), c.tablet) << c.pixels.y << " at " << c.dpi;

    admob->m_bannerSize = AdmobAdsNetwork::BannerSize::STANDARD;
    EXPECT_EQ(admob->GetDP(), c.standardPoints) << c.pixels.y << " at " << c.dpi;
    EXPECT_FLOAT_EQ(admob->GetBannerHeight(), c.shareOfHeight) << c.pixels.y << " at " << c.dpi;
    admob->m_bannerSize = AdmobAdsNetwork::BannerSize::ADAPTIVE;
    // The adaptive size is 90 points on phones and the tablet alike, unlike the standard one.
    EXPECT_EQ(admob->GetDP(), 90) << c.pixels.y << " at " << c.dpi;
  }
}

TEST_F(AdNetworksTest, BothSdksAreToldThatTheAppIsForChildren) {
  Launch();
  const auto& mobileAds = Use<MobileAds, LocalMobileAds>();
  auto& levelPlay = Use<LevelPlay, LocalLevelPlay>();
  // This phase makes "high" the banner's unit, the key looked up below.
  ads->SetAdsConfiguration({.TimeHighCPM = 60, .RAM_Limit_GB = 0});
  Settle();
  // True asks for a collapsible banner, so the banner's request has that extra and the rewarded
  // one does not.
  ads->ShowBanner(true);

  EXPECT_EQ(levelPlay.metaData["is_child_directed"], "true");
  EXPECT_EQ(mobileAds.configuration.tagForChildDirectedTreatment, true);
  // Left unset, which is not the same as false: the app says nothing about the age of consent.
  EXPECT_EQ(mobileAds.configuration.tagForUnderAgeOfConsent, std::nullopt);
  EXPECT_EQ(mobileAds.configuration.maxAdContentRating, "G");
  EXPECT_THAT(mobileAds.requestByAdUnit.at("rewarded").extras, ElementsAre(Pair("npa", "1")));
  EXPECT_THAT(mobileAds.requestByAdUnit.at("high").extras,
              ElementsAre(Pair("collapsible", "bottom"), Pair("npa", "1")));
}

// LevelPlay takes the child flag as a text, either way, and its start is logged under its name.
TEST_F(AdNetworksTest, LevelPlayIsToldTheChildFlagAsTextAndLogsItsStart) {
  for (const bool childDirected : {true, false}) {
    Launch();
    auto& levelPlay = Use<LevelPlay, LocalLevelPlay>();
    // Must come before Settle, during which the SDK starts and is given the flag.
    consent->m_tagForChildDirectedTreatment = childDirected;
    Settle();
    EXPECT_EQ(levelPlay.metaData["is_child_directed"], childDirected ? "true" : "false");
    EXPECT_TRUE(Logged("[LEVELPLAY] Initializing..."));
    EXPECT_TRUE(Logged("[LEVELPLAY] Initialization SUCCESS. Plugin version: stand-in"));
  }
}

// Only a banner asks to be collapsible, and only at the top or bottom edge; a corner banner cannot collapse.
TEST_F(AdNetworksTest, AdMobRequestsCarryTheExtrasOfTheirBannerAndTheChildFlag) {
  using Position = MobileAds::AdPosition;
  using Extras = std::map<std::string, std::string>;
  struct Case {
    bool childDirected, collapsible;
    Position position;
    Extras extras;
  };
  // The two extras are independent: "npa" follows the child flag alone, while "collapsible" needs
  // both the wish and a full edge. At BottomRight with both flags set, only "npa" is left.
  const Case cases[] = {
      {false, false, Position::Bottom, {}},
      {true, false, Position::Bottom, {{"npa", "1"}}},
      {false, true, Position::Bottom, {{"collapsible", "bottom"}}},
      {false, true, Position::Top, {{"collapsible", "top"}}},
      {true, true, Position::Top, {{"collapsible", "top"}, {"npa", "1"}}},
      {false, true, Position::TopLeft, {}},
      {false, true, Position::TopRight, {}},
      {false, true, Position::BottomLeft, {}},
      {true, true, Position::BottomRight, {{"npa", "1"}}},
  };
  Launch();
  // One launch serves all rows, because RequestBuilder reads the flag and the position anew at
  // each call.
  for (const Case& c : cases) {
    consent->m_tagForChildDirectedTreatment = c.childDirected;
    admob->m_bannerPosition = c.position;
    EXPECT_EQ(admob->RequestBuilder(c.collapsible).extras, c.extras)
        << "child " << c.childDirected << ", collapsible " << c.collapsible << ", position "
        << static_cast<int>(c.position);
  }
}

TEST_F(AdNetworksTest, OneNetworkServesWhileTheOtherFailsToStart) {
  Launch();
  // Set after Launch but before any time runs, so the start itself fails.
  LocalLevelPlay::kInit.Set(Outcome::Fail);
  RunSeconds(2);
  EXPECT_TRUE(Logged("[LEVELPLAY] Initialization FAILED: No connection"));
  // One network that is down keeps this false, so it does not tell whether an ad can be shown. The
  // other network's interstitial is ready all the same.
  EXPECT_FALSE(ads->IsInitialized());
  EXPECT_TRUE(ads->WillInterstitialBeShown());
}

}  // namespace
