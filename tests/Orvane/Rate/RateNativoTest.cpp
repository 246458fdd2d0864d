/*
 * Checks when a request to rate ends at the store page and when a review sheet takes its place.
 * Rate starts a wait in game time, and losing the focus meanwhile counts as the sheet having
 * appeared. Without that, or when a review step fails, the store page opens.
 */
#include "Engine/Core/Time.h"
#include "Orvane/Monetization/LinkButton.h"
#include "Orvane/Monetization/RateButton.h"
#include "Sdk/InAppReview/LocalInAppReview.h"
#include "Support/AdNetworksTest.h"

using namespace Orvane;
using Sdk::LocalInAppReview;
using testing::ElementsAre;

namespace {

class RateNativoTest : public AdNetworksTest {
 protected:
  RateNativoTest() {
    settings.openUrl = [this](const std::string& url) { opened.push_back(url); };
    Launch();
    rate = Scenes::Root().Add<RateNativo>();
  }

  // This app's page in the store, by its package identifier.
  const std::string storePage = "https://store.example.org/store/apps/details?id=org.example.rookandfenn";
  std::vector<std::string> opened;
  Ref<RateNativo> rate;
};

TEST_F(RateNativoTest, WithNoSheetTheStorePageOpensOnceForTwoTaps) {
  rate->Rate();
  // Comes before a frame has run, while the first request is still under way, and must not add a
  // second page.
  rate->Rate();
  Settle();
  EXPECT_THAT(opened, ElementsAre(storePage));
}

TEST_F(RateNativoTest, ASheetThatTakesTheFocusSparesTheStorePageUnlessAStepFails) {
  const auto rateAndLoseFocus = [this] {
    rate->Rate();
    // Leaving and returning stands in for a sheet that takes the focus.
    runtime->SetInBackground(true);
    runtime->SetInBackground(false);
    Settle();
    return std::exchange(opened, {});
  };
  EXPECT_THAT(rateAndLoseFocus(), ElementsAre()) << "a sheet launched with the review info of its request";
  // The launch fails first, while the request still succeeds, so a failure of either step is seen
  // to lead to the store page.
  for (const Sdk::Step& step : {LocalInAppReview::kLaunch, LocalInAppReview::kRequest}) {
    step.Set(Sdk::Outcome::Fail);
    EXPECT_THAT(rateAndLoseFocus(), ElementsAre(storePage)) << step.name;
  }
}

// The wait for the sheet is in game time: a time that stands still keeps the store page waiting with it.
TEST_F(RateNativoTest, TheWaitForTheSheetStandsStillWithTime) {
  Time::SetScale(0);
  rate->Rate();
  RunSeconds(3);
  EXPECT_THAT(opened, ElementsAre()) << "not while the time scale is 0";
  Time::SetScale(1);
  // What is left of the wait fits into 0.4 s, although 3 s have already passed at scale 0.
  RunSeconds(0.4);
  EXPECT_THAT(opened, ElementsAre(storePage));
}

TEST_F(RateNativoTest, NoAppOpenAdFollowsTheRateAndLinkButtons) {
  Build([](GameObject& object) {
    object.Add<RateButton>().button = object.AddChild("Rate").Add<Button>();
    auto& link = object.Add<LinkButton>();
    link.button = object.AddChild("Link").Add<Button>();
    link.url = "https://www.example.org/";
  });
  for (const char* button : {"Rate", "Link"}) {
    // Clears the mark left by the button before, so that each button has to set it itself.
    ads->UnsetAppPausedInternally();
    Click(button);
    ads->ShowAppOpenAd();
    EXPECT_TRUE(ads->appOpen().loaded && !ads->appOpen().showing) << button;
  }
  EXPECT_THAT(opened, ElementsAre(storePage, "https://www.example.org/"));
}

}  // namespace
