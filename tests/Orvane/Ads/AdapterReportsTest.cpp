// Every report that an ad network's SDK can make, made on request by its stand-in, and what each adapter passes on.
#include "Engine/Core/Time.h"
#include "Sdk/LevelPlay/LocalLevelPlayAd.h"
#include "Sdk/MobileAds/LocalBannerView.h"
#include "Sdk/MobileAds/LocalFullScreenAd.h"
#include "Support/AdNetworksTest.h"

using namespace Orvane;
using namespace Sdk;
using testing::Contains;

namespace {

class AdapterReportsTest : public AdNetworksTest {
 protected:
  // Starts a run with a banner up and an ad of every other format loaded, and listens to what the ad system hears.
  // A null locale keeps the run that has been launched.
  void LaunchWithEveryFormat(const char* locale) {
    if (locale) Launch(locale);
    ads->OnLogSent.Add(*this, [this](const std::string& text, AdFormat) {
      reports.push_back(text.substr(0, text.find("\nNext load attempt")));
    });
    ads->OnPaidEvent.Add(*this, [this](const AdRevenueData& data) { paid.push_back(data); });
    ads->OnRewardAmountEarned.Add(
        *this, [this](const std::string& label, double amount) { rewards.emplace_back(label, amount); });
    Settle();
    ads->ShowBanner(false);
    Settle();
  }

  // Has the stand-in make a report, and gives the ad system the frames that a report takes to arrive.
  void Raise(const std::function<void()>& report) {
    reports.clear();
    paid.clear();
    rewards.clear();
    report();
    RunFrames(3);
  }

  std::vector<std::string> reports;
  std::vector<AdRevenueData> paid;
  std::vector<std::pair<std::string, double>> rewards;
};

// Each report of a banner or a full-screen ad reaches the format it belongs to as its own event, with the network's
// name, the response id of a full-screen ad (a banner's records carry none), and the SDK's message of a failure.
TEST_F(AdapterReportsTest, AdMobPassesOnEveryReportOfEveryFormat) {
  using Report = LocalMobileAds::Report;
  struct Case {
    Report report;
    const char* name;
    const char* event;  // the format's, or empty for a paid impression
    bool withError;
  };
  const Case bannerCases[] = {{Report::Loaded, "loaded", "OnLoadedEvent", false},
                              {Report::Impression, "impression", "OnImpressionEvent", false},
                              {Report::Clicked, "clicked", "OnClickEvent", false},
                              {Report::Opened, "opened", "OnShowEvent", false},
                              {Report::Closed, "closed", "OnClosedEvent", false},
                              {Report::LoadFailed, "load failed", "OnLoadFailedEvent", true},
                              {Report::Paid, "paid", "", false}};
  const Case fullScreenCases[] = {{Report::Impression, "impression", "OnImpressionEvent", false},
                                  {Report::Clicked, "clicked", "OnClickEvent", false},
                                  {Report::Opened, "opened", "OnShowEvent", false},
                                  {Report::Closed, "closed", "OnClosedEvent", false},
                                  {Report::ShowFailed, "show failed", "OnShowFailedEvent", true},
                                  {Report::Paid, "paid", "", false}};
  LaunchWithEveryFormat("en_US");
  auto& sdk = static_cast<LocalMobileAds&>(Get<MobileAds>());
  const std::string error = fmt::format("\t\nError: {}", LocalMobileAds::kReportedError);

  const auto expect = [&](const Case& row, AdFormat format, const std::string& unitId) {
    const std::string unit = unitId.empty() ? "" : "\t\nAd Unit ID: " + unitId;
    const std::string what = fmt::format("the {} report of the {} format", row.name, ToString(format));
    if (row.report != Report::Paid) {
      const auto line =
          fmt::format("[{}.{}]\t\nADMOB{}{}", ToString(format), row.event, unit, row.withError ? error : "");
      EXPECT_THAT(reports, Contains(line)) << what;
      return;
    }
    // A paid impression is reported with the response id, whatever the format.
    EXPECT_THAT(reports, Contains("[OnPaidEvent]:\t\nADMOB\t\nAd Unit ID: " + unitId)) << what;
    ASSERT_EQ(paid.size(), 1u) << what;
    const AdRevenueData& got = paid[0];
    EXPECT_EQ(std::tie(got.platform, got.currency, got.type, got.unitId),
              std::make_tuple(std::string("Admob"), LocalMobileAds::kReportedValue.currencyCode,
                              std::string(ToString(format)), unitId))
        << what;
    EXPECT_EQ(got.revenue, static_cast<double>(2500.f / 1'000'000.f)) << what;
  };

  for (const Case& row : bannerCases) {
    const auto banner = sdk.LastBanner();
    ASSERT_TRUE(banner);
    Raise([&] { banner->Raise(row.report); });
    expect(row, AdFormat::BANNER, row.report == Report::Paid ? banner->GetResponseInfo().responseId : "");
  }
  for (const auto kind : {MobileAds::FullScreenKind::Interstitial, MobileAds::FullScreenKind::Rewarded,
                          MobileAds::FullScreenKind::RewardedInterstitial, MobileAds::FullScreenKind::AppOpen}) {
    const AdFormat format = static_cast<AdFormat>(static_cast<int>(kind) + 1);
    for (const Case& row : fullScreenCases) {
      const auto ad = sdk.LastAd(kind);
      ASSERT_TRUE(ad) << ToString(format);
      Raise([&] { ad->Raise(row.report); });
      expect(row, format, ad->GetResponseInfo().responseId);
    }
  }
}

// Both rewarded kinds pay their reward to the player, with the record of the ad being shown.
TEST_F(AdapterReportsTest, AdMobPaysTheRewardOfBothRewardedKinds) {
  LaunchWithEveryFormat("en_US");
  auto& sdk = static_cast<LocalMobileAds&>(Get<MobileAds>());
  struct Case {
    void (AdsManager::*show)(std::function<void()>);
    MobileAds::FullScreenKind kind;
    const char* format;
  };
  for (const Case& row : {Case{&AdsManager::ShowRewarded, MobileAds::FullScreenKind::Rewarded, "REWARDED"},
                          Case{&AdsManager::ShowRewardedInterstitial, MobileAds::FullScreenKind::RewardedInterstitial,
                               "REWARDED_INTERSTITIAL"}}) {
    const std::string unitId = sdk.LastAd(row.kind)->GetResponseInfo().responseId;
    int paidOut = 0;
    ((*ads).*row.show)([&paidOut] { ++paidOut; });
    Settle();
    Raise([&] { Click(TestAds::kCloseButton); });
    EXPECT_THAT(reports,
                Contains(fmt::format("[{}.OnRewardEarnedEvent]\t\nADMOB\t\nAd Unit ID: {}", row.format, unitId)));
    EXPECT_EQ(rewards, (std::vector<std::pair<std::string, double>>{{"coins", 10}})) << row.format;
    EXPECT_EQ(paidOut, 1) << row.format;
  }
}

// LevelPlay's reports reach their formats at once. A banner's click, its leaving the app and its expanding and
// collapsing count as a click, a show and a close; a full-screen ad holds time while it is on screen.
TEST_F(AdapterReportsTest, LevelPlayPassesOnEveryReportOfEveryFormat) {
  using Report = LocalLevelPlayAd::Report;
  using Kind = LocalLevelPlay::AdKind;
  struct Case {
    Kind kind;
    Report report;
    const char* line;
    float timeScale = 1;  // after the report
  };
  const Case cases[] = {
      {Kind::Banner, Report::Loaded, "[BANNER.OnLoadedEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-banner"},
      {Kind::Banner, Report::Clicked, "[BANNER.OnClickEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-banner"},
      {Kind::Banner, Report::LeftApplication, "[BANNER.OnClickEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-banner"},
      {Kind::Banner, Report::Expanded, "[BANNER.OnShowEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-banner"},
      {Kind::Banner, Report::Collapsed, "[BANNER.OnClosedEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-banner"},
      {Kind::Banner, Report::LoadFailed, "[BANNER.OnLoadFailedEvent]\t\nLEVELPLAY\t\nError: Reported on request"},
      {Kind::Interstitial, Report::Loaded, "[INTERSTITIAL.OnLoadedEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-i"},
      {Kind::Interstitial, Report::Clicked, "[INTERSTITIAL.OnClickEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-i"},
      {Kind::Interstitial, Report::Displayed, "[INTERSTITIAL.OnShowEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-i", 0},
      {Kind::Interstitial, Report::Closed, "[INTERSTITIAL.OnClosedEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-i"},
      {Kind::Interstitial, Report::DisplayFailed,
       "[INTERSTITIAL.OnShowFailedEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-i\t\nError: Reported on request"},
      {Kind::Interstitial, Report::LoadFailed,
       "[INTERSTITIAL.OnLoadFailedEvent]\t\nLEVELPLAY\t\nError: Reported on request"},
      {Kind::Rewarded, Report::Loaded, "[REWARDED.OnLoadedEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-r"},
      {Kind::Rewarded, Report::Clicked, "[REWARDED.OnClickEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-r"},
      {Kind::Rewarded, Report::Displayed, "[REWARDED.OnShowEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-r", 0},
      {Kind::Rewarded, Report::Rewarded, "[REWARDED.OnRewardEarnedEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-r", 0},
      {Kind::Rewarded, Report::Closed, "[REWARDED.OnClosedEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-r"},
      {Kind::Rewarded, Report::DisplayFailed,
       "[REWARDED.OnShowFailedEvent]\t\nLEVELPLAY\t\nAd Unit ID: lp-r\t\nError: Reported on request"},
      {Kind::Rewarded, Report::LoadFailed, "[REWARDED.OnLoadFailedEvent]\t\nLEVELPLAY\t\nError: Reported on request"},
  };
  Launch("ru_RU");
  auto& network = *ads->Object().Get<LevelPlayAdsNetwork>();
  network.m_ids_android = {.bannerId = "lp-banner", .interstitialId = "lp-i", .rewardedId = "lp-r"};
  network.SetIds();
  LaunchWithEveryFormat(nullptr);
  auto& sdk = static_cast<LocalLevelPlay&>(Get<LevelPlay>());

  for (const Case& row : cases) {
    const auto ad = sdk.LastAd(row.kind);
    ASSERT_TRUE(ad) << row.line;
    Raise([&] { ad->Raise(row.report); });
    EXPECT_THAT(reports, Contains(row.line));
    EXPECT_EQ(Time::Scale(), row.timeScale) << row.line;
    if (row.kind == Kind::Banner) {
      EXPECT_EQ(network.IsBannerAdLoaded(), row.report != Report::LoadFailed) << row.line;
    }
    if (row.report == Report::Rewarded) {
      EXPECT_EQ(rewards, (std::vector<std::pair<std::string, double>>{{"gems", 3}})) << "the SDK's reward, as it is";
    }
  }

  // An impression that names no revenue is worth nothing, and keeps every other field.
  const LevelPlay::ImpressionData impression{.precision = "RATED",
                                             .adNetwork = "net",
                                             .instanceId = "lp-i",
                                             .instanceName = "name",
                                             .auctionId = "auction",
                                             .placement = "place",
                                             .adFormat = "interstitial"};
  Raise([&] { sdk.onImpressionDataReady.Raise(impression); });
  EXPECT_THAT(reports, Contains("[OnPaidEvent]:\t\nLEVELPLAY\t\nAd Unit ID: lp-i"));
  ASSERT_EQ(paid.size(), 1u);
  const AdRevenueData& got = paid[0];
  EXPECT_EQ(got.revenue, 0) << "an impression without revenue";
  EXPECT_EQ(std::tie(got.platform, got.currency, got.precision, got.networkName, got.type, got.unitId, got.unitName,
                     got.impressionId, got.placementName),
            std::make_tuple(std::string("IronSource"), std::string("USD"), impression.precision, impression.adNetwork,
                            impression.adFormat, impression.instanceId, impression.instanceName, impression.auctionId,
                            impression.placement))
      << "each field of the impression in its place";
}

}  // namespace
