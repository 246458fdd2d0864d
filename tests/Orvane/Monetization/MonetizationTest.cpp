/*
 * Launches the ad system with given remote values and checks what reaches the ad settings, the
 * banner settings, Firebase and Singular. The launch helper writes the remote file, starts the
 * networks and then builds an object with Firebase and the components under test. Revenue is
 * raised by hand on the ads object, and the senders' output is read back from the files that the
 * local SDKs write. The last tests cover slow or failing start-ups, where elapsed time decides the
 * result.
 */
#include <nlohmann/json.hpp>

#include "Engine/Storage/Files.h"
#include "Orvane/Ads/Core/CollapsibleBannerManager.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Orvane/Monetization/MonetizationSystemAwaiter.h"
#include "Orvane/Monetization/OnPaidAdFirebaseEventSender.h"
#include "Orvane/Monetization/RemoteAdsConfigurationSetter.h"
#include "Orvane/Monetization/RemoteCollapsableBannerConfigurationSetter.h"
#include "Orvane/Singular/OnPaidAdSingularEventSender.h"
#include "Orvane/Singular/SetSingularLimitDataSharing.h"
#include "Sdk/Firebase/LocalFirebase.h"
#include "Sdk/Singular/LocalSingular.h"
#include "Support/AdNetworksTest.h"

using namespace Orvane;
using namespace Orvane::Monetization;
using namespace Sdk;
using testing::HasSubstr;

namespace {

class MonetizationTest : public AdNetworksTest {
 protected:
  template <class... Components>
  GameObject& LaunchWith(const std::string& remoteValues = "{}") {
    // The remote file has to exist before the launch.
    settings.remoteConfig = dataFolder.Path() / "remote.json";
    EXPECT_FALSE(Files::Replace(settings.remoteConfig, remoteValues));
    Launch();
    // The comma fold runs from left to right, so Firebase is added first and the components follow
    // in the order of the template arguments. With no arguments it adds Firebase alone.
    return Build([](GameObject& object) { (object.Add<FirebaseManager>(), ..., object.Add<Components>()); });
  }

  // A file that was not written reads as empty text, so a check for its contents fails without a
  // crash.
  std::string Contents(const char* file) const { return Files::Read(dataFolder.Path() / file).value_or(""); }
};

// The seven whole times and limits of the ad settings are clamped at 0, while the gap and the two fields that nothing
// reads keep what came; a negative banner setting turns to 1, or to 30 seconds for the time on screen.
TEST_F(MonetizationTest, RemoteSettingsKeepTheDefaultsOfWhatTheyLeaveOutAndClampNegatives) {
  using Ads = std::tuple<int, int, int, int, int, int, int, float, int, int>;
  using Banners = std::tuple<int, int, int, int>;
  struct Case {
    const char* remote;
    Ads ads;  // in the order of the record's fields
    Banners banners;
  };
  // In the first case -3 turns to 1 and the 9 seconds stay. In the second the banner frequency of
  // -1 turns to 1, not to its default of 2, which the first case shows by leaving it out.
  const Case cases[] = {
      {R"({"AdSettings": {"TimeNoAds": -5, "TimeHighCPM": 40, "RAM_Limit_GB": -1, "TimeBetweenFullScreenAds": -1},
          "CollapsibleSettings": {"StartingGame": -3, "MaxSecondsInGame": 9}})",
       {0, 40, 0, 0, 0, 0, 0, -1, 0, -1},
       {1, 1, 2, 9}},
      {R"({"AdSettings": {"TimeMediumCPM": -1, "LowEndTimeNoAds": -2, "LowEndTimeHighCPM": -3,
          "LowEndTimeMediumCPM": -4, "ActionWithANR": -5, "NativeAdOrder": -6},
          "CollapsibleSettings": {"Enabled": -1, "Frequency": -1, "MaxSecondsInGame": -9}})",
       {0, 0, 0, 2, 0, 0, 0, 30, -5, -6},
       {1, 2, 1, 30}},
  };
  for (const Case& c : cases) {
    auto& object =
        LaunchWith<RemoteAdsConfigurationSetter, CollapsibleBannerManager, RemoteCollapsableBannerConfigurationSetter>(
            c.remote);
    Settle();
    // The ad settings are applied by this call, whereas the banner settings arrive without one.
    object.Get<RemoteAdsConfigurationSetter>()->SetAdsConfigurationFromRemote();

    const auto& config = ads->AdsConfig();
    // The order must match that of the expected tuple. Most fields are ints, so two swapped ones
    // would still compile.
    EXPECT_EQ(Ads(config.TimeNoAds, config.TimeHighCPM, config.TimeMediumCPM, config.RAM_Limit_GB,
                  config.LowEndTimeNoAds, config.LowEndTimeHighCPM, config.LowEndTimeMediumCPM,
                  config.TimeBetweenFullScreenAds, config.ActionWithANR, config.NativeAdOrder),
              c.ads)
        << c.remote;
    const auto& banners = CollapsibleBannerManager::Instance()->_collapsibleBannerConfig;
    EXPECT_EQ(Banners(banners.Enabled, banners.StartingGame, banners.Frequency, banners.MaxSecondsInGame), c.banners)
        << c.remote;
    // Negative values are corrected without an error being logged.
    EXPECT_EQ(Log::ErrorCount(), 0);
  }
}

TEST_F(MonetizationTest, UnreadableAdSettingsGiveTheDefaultsAndAnError) {
  // The configuration itself is valid JSON and is fetched normally. It is the text stored under
  // the key that can't be parsed.
  auto& object = LaunchWith<RemoteAdsConfigurationSetter>(R"({"AdSettings": "{broken"})");
  Settle();
  object.Get<RemoteAdsConfigurationSetter>()->SetAdsConfigurationFromRemote();
  EXPECT_TRUE(Logged("ERROR retrieving json from RemoteConfig with key 'AdSettings'"));
  EXPECT_EQ(ads->TimeBetweenFullScreenAdShow(), 30);
}

// A record is read whole or not at all: one member of the wrong kind, and every field keeps its default.
TEST_F(MonetizationTest, ARemoteMemberOfTheWrongKindGivesAllTheDefaultsAndSaysSo) {
  // Text, a boolean, null, a list and an object, each put where a number belongs.
  const char* const members[] = {R"("big")", "true", "null", "[4]", "{}"};
  for (const char* member : members) {
    // The format string uses the same member in both records, and its doubled braces stand for
    // single ones.
    auto& object =
        LaunchWith<RemoteAdsConfigurationSetter, CollapsibleBannerManager, RemoteCollapsableBannerConfigurationSetter>(
            fmt::format(R"({{"AdSettings": {{"TimeHighCPM": 40, "RAM_Limit_GB": {0}, "TimeBetweenFullScreenAds": 5}},
            "CollapsibleSettings": {{"StartingGame": 7, "Frequency": {0}}}}})",
                        member));
    Settle();
    object.Get<RemoteAdsConfigurationSetter>()->SetAdsConfigurationFromRemote();

    const auto& config = ads->AdsConfig();
    // The 40 and the 5 were readable, but they go with the rest of the record: 0 and 30 are the
    // defaults.
    EXPECT_EQ(std::tuple(config.TimeHighCPM, config.RAM_Limit_GB, config.TimeBetweenFullScreenAds),
              std::tuple(0, 2, 30.f))
        << member;
    EXPECT_TRUE(Logged("ERROR retrieving json from RemoteConfig with key 'AdSettings'")) << member;
    const auto& banners = CollapsibleBannerManager::Instance()->_collapsibleBannerConfig;
    // The StartingGame of 7 is likewise given up for its default of 2.
    EXPECT_EQ(std::tuple(banners.Enabled, banners.StartingGame, banners.Frequency, banners.MaxSecondsInGame),
              std::tuple(1, 2, 2, 30))
        << member;
    EXPECT_TRUE(
        Logged("CollapsibleBannerManager: Error retrieving json from RemoteConfig with key "
               "'CollapsibleSettings'"))
        << member;
  }
}

TEST_F(MonetizationTest, RevenueLeavesOutWhatIsUnknownAndFirebaseSkipsIgnoredPlatforms) {
  auto& object = LaunchWith<OnPaidAdFirebaseEventSender, SingularManager, OnPaidAdSingularEventSender>();
  // Set before the frames run and before any revenue is raised.
  object.Get<OnPaidAdFirebaseEventSender>()->ignoredPlatforms = {"IronSource"};
  Settle();
  ads->AdOnPaidEvent({}, {.platform = "Admob", .currency = "EUR", .revenue = 0.5, .type = "BANNER"});
  // This event has no type, and no "ad_type" or similar member may appear for it in the output.
  ads->AdOnPaidEvent({}, {.platform = "IronSource", .currency = "USD", .revenue = 2});

  // The whole file is parsed as a single JSON value, so a second event in it would make the parse
  // fail. This is what shows that the ignored platform was skipped.
  EXPECT_EQ(nlohmann::json::parse(Contents(LocalFirebase::kEventsFile)), R"({"event": "ad_impression", "parameters":
      {"ad_platform": "Admob", "currency": "EUR", "value": 0.5, "ad_type": "BANNER"}})"_json);
  // The ignored list belongs to the Firebase sender alone, so Singular still gets this platform.
  EXPECT_THAT(Contents(LocalSingular::kFile), HasSubstr(R"({"currency":"USD","platform":"IronSource","revenue":2.0})"));
}

TEST_F(MonetizationTest, EachKnownRevenueFieldHasItsImpressionParameter) {
  LaunchWith<OnPaidAdFirebaseEventSender>();
  Settle();
  // Each text is different, so a value sent under the wrong parameter would show. The network's
  // name, for one, goes out as "ad_source".
  ads->AdOnPaidEvent({}, {.platform = "Admob",
                          .currency = "EUR",
                          .revenue = 0.5,
                          .precision = "exact",
                          .networkName = "Net",
                          .type = "BANNER",
                          .unitId = "unit-1",
                          .unitName = "Bottom",
                          .impressionId = "imp-1",
                          .placementName = "Menu"});
  EXPECT_EQ(nlohmann::json::parse(Contents(LocalFirebase::kEventsFile)), R"({"event": "ad_impression", "parameters":
      {"ad_platform": "Admob", "currency": "EUR", "value": 0.5, "ad_source": "Net", "ad_unit_id": "unit-1",
       "ad_unit_name": "Bottom", "ad_impression_id": "imp-1", "ad_placement_name": "Menu", "ad_type": "BANNER",
       "ad_precision": "exact"}})"_json);
}

TEST_F(MonetizationTest, SingularIsTriedAgainAndThenToldOfTheUsersPrivacy) {
  auto& object = LaunchWith<SingularManager, SetSingularLimitDataSharing>();
  auto& singular = *object.Get<SingularManager>();
  // The component needs this reference to the manager, and gets it before the frames run.
  object.Get<SetSingularLimitDataSharing>()->_singularManager = singular;
  LocalSingular::kInitialize.Set(Outcome::Hang);
  // Still waiting after 9.5 seconds and failed by 10.5, which fits a limit of about ten seconds on
  // an attempt that gives no answer.
  RunSeconds(9.5);
  EXPECT_EQ(singular.initializationStatus(), InitializationStatus::PENDING);
  RunSeconds(1);
  EXPECT_EQ(singular.initializationStatus(), InitializationStatus::FAIL);

  // The manager tries again on its own, so both the new outcome and the user's GDPR status are set
  // before the frames in which that attempt succeeds.
  LocalSingular::kInitialize.Set(Outcome::Succeed);
  consent->SetUserUnderGDPR(true);
  RunSeconds(3);
  EXPECT_THAT(Contents(LocalSingular::kFile), testing::AllOf(HasSubstr(R"("limit":"true")"), HasSubstr("opt_in")));
}

TEST_F(MonetizationTest, TheAwaiterRaisesExactlyOneOfItsEvents) {
  for (const bool hangs : {false, true}) {
    auto& awaiter = *LaunchWith<MonetizationSystemAwaiter>().Get<MonetizationSystemAwaiter>();
    // Chosen after the object is built but before the frames in which the fetch is made.
    LocalFirebase::kFetch.Set(hangs ? Outcome::Hang : Outcome::Succeed);
    std::string heard;
    // Both listeners append to one string, so a repeated or additional event would show, for
    // example as "uplate".
    awaiter.OnAllSystemsInitialized.Add(*this, [&] { heard += "up"; });
    awaiter.OnTimeOut.Add(*this, [&] { heard += "late"; });
    // Without an answer nothing is raised by 4.5 seconds, and the time-out has come by 8.5.
    RunSeconds(4.5);
    EXPECT_EQ(heard, hangs ? "" : "up");
    // For the launch that succeeded, this further wait shows that no time-out follows.
    RunSeconds(4);
    EXPECT_EQ(heard, hangs ? "late" : "up");
  }
}

}  // namespace
