/*
 * Tests three pieces around the ad system: the on-screen log, a button that follows one format's
 * stock, and the overlay that waits for an app open ad. Each test launches the app, lets pending
 * work finish with Settle or a stretch of running time, and then reads the text, button or object
 * that the player would see.
 */
#include "Orvane/Ads/Core/AdsDebugger.h"
#include "Orvane/Ads/Core/AppOpenAdLoading.h"
#include "Orvane/Ads/Core/ButtonAdFormat.h"
#include "Support/AdNetworksTest.h"

using namespace Orvane;

TEST_F(AdNetworksTest, TheAdLogStampsAndColoursEachLineWhileItIsShown) {
  Launch();
  // Set before Settle, so that the debugger exists when FindAll looks for it; at(0) throws if it
  // does not.
  ads->m_enableDebugger = true;
  Settle();
  const Label& lines = *Scenes::FindAll<AdsDebugger>().at(0)->m_debugTexts;
  runtime->SetInBackground(true);
  runtime->SetInBackground(false);
  EXPECT_THAT(lines.Text(), testing::HasSubstr("[AdsManager.OnAppPause] True</color>\n"));
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which the stamp below shows as 01:02:05.
  runtime->RunFrame(3725);
  ads->Log("seen", AdFormat::BANNER);
  ads->HideDebugger();
  ads->Log("unseen", AdFormat::BANNER);
  // The text must still end with the first line, which proves that the one logged while hidden was
  // not added.
  EXPECT_THAT(lines.Text(), testing::EndsWith("<color=white>[.01:02:05] </color><color=#00FFFF>seen</color>\n"));

  ads->ShowDebugger();
  const std::pair<AdFormat, const char*> colours[] = {
      {AdFormat::NONE, "<color=white>"},
      {AdFormat::BANNER, "<color=#00FFFF>"},
      {AdFormat::INTERSTITIAL, "<color=#00FF00>"},
      {AdFormat::REWARDED, "<color=yellow>"},
      {AdFormat::REWARDED_INTERSTITIAL, "<color=#FF7F00>"},
      {AdFormat::APP_OPEN, "<color=#FF80FF>"},
      {AdFormat::Count, "<color=pink>"},
  };
  for (const auto& [context, colour] : colours) {
    ads->Log("line", context);
    EXPECT_THAT(lines.Text(), testing::EndsWith(std::string(colour) + "line</color>\n")) << "the colour of a context";
  }
}

TEST_F(AdNetworksTest, AFormatsButtonAnswersOnlyWhileAnAdIsLoaded) {
  Launch();
  ads->m_autoRequestAdFormats = {};
  const Button& button = *Build([](GameObject& object) {
                            object.Add<Button>();
                            object.Add<ButtonAdFormat>(AdFormat::REWARDED);
                          }).Get<Button>();
  EXPECT_FALSE(button.interactable);
  Settle();
  EXPECT_TRUE(button.interactable);
  ads->ShowRewarded();
  Settle();
  // Nobody has closed the ad yet, so this is the state while the used ad is still up.
  EXPECT_FALSE(button.interactable);
}

// The app never starts the overlay's wait; a scene that did would start it so.
struct WaitingOverlay : AppOpenAdLoading {
  void BeginWait() { m_waitForAppOpenAdCR = Start(Wait()); }
};

TEST_F(AdNetworksTest, TheAppOpenOverlayLeavesWithTheAdOrWhenNoneComes) {
  for (const bool inStock : {true, false}) {
    Launch();
    // Chosen before the wait begins, so that in the second round no ad ever arrives to end it.
    Sdk::LocalMobileAds::kLoad.Set(inStock ? Sdk::Outcome::Succeed : Sdk::Outcome::Fail);
    auto& screen = Build([](GameObject& object) { object.Add<WaitingOverlay>().overlay = object.AddChild("Wait"); });
    screen.Get<WaitingOverlay>()->BeginWait();
    RunSeconds(2.5);
    // After the same 2.5 seconds the overlay still stands behind an ad that came, but has given up
    // if none did.
    EXPECT_EQ(OnScreen("Wait"), inStock);
    if (inStock) Click(Sdk::TestAds::kCloseButton);
    EXPECT_FALSE(OnScreen("Wait"));
  }
}
