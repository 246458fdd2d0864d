/*
 * Shows the bar in a parent of chosen length and checks how many icons it makes, which one dances,
 * how icons load and animate, and what a tap opens. A test launches with its games first and then
 * calls Show, which builds the bar and runs long enough for the catalogue to arrive; restarting
 * the bar's object makes it build its icons afresh. The dancer is recognised by its scale alone.
 */
#include "Orvane/CrossPromo/CrossPromoBar.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GridLayout.h"
#include "Orvane/CrossPromo/CrossPromoTest.h"
#include "Support/Shares.h"
#include "Support/TestServer.h"

namespace Orvane::CrossPromo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Bar : CrossPromoTest {
  // The group starts transparent, so an icon is seen only as it fades in.
  static void BuildBox(GameObject& object) {
    object.Add<CanvasGroup>().SetAlpha(0);
    object.Add<CrossPromoBarGameBox>().m_gameIcon = object.Add<Image>();
  }

  // 100 thick.
  CrossPromoBar& Show(
      float length, const std::function<void(CrossPromoBar&)>& adjust = [](auto&) {}) {
    // The adjustments run while the object is being built, so the bar finds them set when it
    // starts.
    GameObject& host = Build([&](GameObject& parent) {
      parent.SetSize({length, 500});
      GameObject& object = parent.AddChild("Bar", {.size = {0, 100}});
      auto& bar = object.Add<CrossPromoBar>();
      bar.m_gridGO = object.AddChild("Grid", kFillParent);
      bar.m_gridGO->Add<GridLayout>(GridDef{.align = Vec2(0.5f)});
      bar.m_loadingGO = object.AddChild("Loading");
      bar.gameBoxTemplate = {"Box", BuildBox};
      adjust(bar);
    });
    RunSeconds(0.6);
    return *host.GetAll<CrossPromoBar>().front();
  }

  static std::vector<CrossPromoBarGameBox*> Boxes() { return Scenes::FindAll<CrossPromoBarGameBox>(); }
  // A dancer at the very start of its swell has scale 1 and is missed, which is why the tests run
  // a few frames before asking.
  static bool Dances(const CrossPromoBarGameBox* box) { return box->Object().LocalScale().x > 1; }
};

TEST_F(Bar, ShowsAsManyBarGamesAsFit) {
  // Of 14 games on a length of 1000, 11 fit; of 3, the games run out first.
  const struct {
    int games;
    float length, gap;
    std::size_t icons;
  } cases[] = {{14, 1000, 0.01f, 11}, {3, 1000, 0.01f, 3}, {0, 1000, 0.01f, 0}, {14, 300, 0.125f, 2}};
  for (const auto& each : cases) {
    std::vector<std::string> games(each.games, Game("A", 1));
    // Position 0 keeps a game off the bar; with no other game the bar is empty, yet no longer
    // loading.
    games.push_back(Game("StoreOnly", 0));
    LaunchWithGames(games);
    const auto& bar = Show(each.length, [&](auto& made) { made.m_gameBoxSpaceRatio = each.gap; });
    EXPECT_EQ(Boxes().size(), each.icons);
    EXPECT_FALSE(bar.m_loadingGO->Active());
  }

  Launch("{}");
  EXPECT_TRUE(Show(1000).m_loadingGO->Active());
}

TEST_F(Bar, OneIconThatLoadedDancesAndEnablingAgainRebuilds) {
  LaunchWithGames({Game("A", 1, R"("Icon": [])"), Game("B", 2), Game("C", 3, R"("Icon": ["ftp://c"])")});
  auto& bar = Show(1000);
  // Only B has an icon that loaded. A draw among all three would still pick it four times running
  // in 1 of 81 cases, so the repeats make a wrong draw show.
  for (int visit = 0; visit < 4; ++visit) {
    EXPECT_THAT(Boxes(), ElementsAre(testing::Not(testing::Truly(Dances)), testing::Truly(Dances),
                                     testing::Not(testing::Truly(Dances))));
    bar.Object().Restart();
    RunFrames(3);
  }
  EXPECT_EQ(Boxes()[2]->m_gameIcon->sprite, Utilities::GetDefaultIcon());
  EXPECT_TRUE(Logged("[ORV-CrossPromo] Game icon not retrieved: ftp://c - FAIL"));
}

// Over its neighbours, it swells from 1 to 1.25 once a second and sways from -5 to 5 degrees every two, its widest
// sway coming a quarter of a second after a swell.
TEST_F(Bar, TheDancingIconSwellsAndSwaysAtItsPace) {
  LaunchWithGames({Game("A", 1), Game("B", 2)});
  Show(1000);
  const auto boxes = Boxes();
  const auto* dancer = *std::ranges::find_if(boxes, Dances);
  const auto* other = boxes.front() == dancer ? boxes.back() : boxes.front();
  EXPECT_EQ(dancer->Object().sortingOrder, 20);
  EXPECT_NE(other->Object().sortingOrder, 20);

  float widest = 0, leftmost = 0, largest = 0;
  double swellAt = 0, swayAt = 0;
  // The loop has to span a whole sway of two seconds, or one of the extremes could be missed.
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    const float scale = dancer->Object().LocalScale().x, sway = dancer->Object().LocalRotation();
    if (scale > largest) std::tie(largest, swellAt) = std::pair{scale, Time::Now()};
    if (sway > widest) std::tie(widest, swayAt) = std::pair{sway, Time::Now()};
    leftmost = std::min(leftmost, sway);
  }
  EXPECT_NEAR(largest, 1.25f, 0.005f);
  EXPECT_NEAR(widest, 5, 0.05f);
  EXPECT_NEAR(leftmost, -5, 0.05f);
  // Adding 10 keeps the remainder positive when the sway's peak was recorded first: 1.15 - 1.9 +
  // 10 is 9.25, which leaves 0.25.
  EXPECT_NEAR(std::fmod(swayAt - swellAt + 10, 1.0), 0.25, 0.03) << "the pace of the sway against the swell";
}

TEST_F(Bar, FramesRunOnRealTimeAndTheFadeOnGameTime) {
  LaunchWithGames({Game("A", 1, R"("Icon": ["asset:art/fx/star.svg", "asset:art/fx/dot.svg"])")});
  Show(1000);
  const auto& box = *Boxes().at(0);
  // With game time stopped the frames still change every half second, while the fade stays where
  // Show left it, near 0.2.
  Time::SetScale(0);
  std::vector<std::string> frames;
  for (int i = 0; i < 3; ++i) {
    RunSeconds(0.5);
    frames.push_back(box.m_gameIcon->sprite.Name());
  }
  EXPECT_THAT(frames, ElementsAre("fx/star", "fx/dot", "fx/star"));
  EXPECT_NEAR(box.Object().opacity, 0.2f, 0.05f);

  Time::SetScale(1);
  RunSeconds(0.5);
  EXPECT_EQ(box.Object().opacity, 1);
}

TEST_F(Bar, ABrokenIconIsFetchedAndWarnedOfOnceHoweverLongItsFramesTurn) {
  TestServer server;
  const std::string broken = server.Url("/broken.png"), alsoBroken = server.Url("/also-broken.png");
  LaunchWithGames({Game("A", 1, fmt::format(R"("Icon": ["{}", "{}"])", broken, alsoBroken))});
  Show(1000);
  // A minute of frames, with time enough in each half second for the server to answer.
  for (int turn = 0; turn < 120; ++turn) {
    RunSeconds(0.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  RunFrames(1);
  for (const std::string& url : {broken, alsoBroken}) {
    const std::string path = url.substr(url.rfind('/'));
    EXPECT_EQ(server.RequestCount(path), 1) << path;
    // The whole address is searched for, and neither of the two is part of the other, so a warning
    // counts for one icon alone.
    EXPECT_EQ(std::ranges::count_if(logged, [&](const std::string& line) { return line.find(url) != line.npos; }), 1);
  }
  EXPECT_EQ(Boxes().at(0)->m_gameIcon->sprite, Utilities::GetDefaultIcon());
}

TEST_F(Bar, ATapMayOpenTheGameItself) {
  LaunchWithGames({Game("A", 1)});
  Show(1000, [](auto& bar) { bar.m_redirectTo = Utilities::BannerGameClickAction::GAME; });
  Boxes().at(0)->Click();
  EXPECT_THAT(opened, ElementsAre("https://example.org/?id=A&pcn=CP_BNR.R%26F"));
  EXPECT_THAT(recorder->events, IsEmpty());
}

// Of the icons that loaded, each is the one that dances alike.
TEST_F(Bar, TheDancingIconIsDrawnAlikeFromTheIcons) {
  constexpr int kVisits = 300;
  LaunchWithGames({Game("A", 1), Game("B", 2), Game("C", 3)});
  auto& bar = Show(1000);
  std::array<int, 3> dances{};
  for (int visit = 0; visit < kVisits; ++visit) {
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), dances.size());
    // Without a dancer the search below would give an index past the end of dances.
    ASSERT_EQ(std::ranges::count_if(boxes, Dances), 1) << "one icon dances";
    ++dances[std::ranges::find_if(boxes, Dances) - boxes.begin()];
    bar.Object().Restart();
    RunFrames(3);
  }
  // 300 visits over three icons make about 100 each.
  for (std::size_t icon = 0; icon < dances.size(); ++icon) {
    ExpectShare(dances[icon], kVisits, 1.0 / dances.size(), fmt::format("icon {} dancing", icon));
  }
}

}  // namespace
}  // namespace Orvane::CrossPromo
