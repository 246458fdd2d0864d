/*
 * Launches the app with a remote configuration, builds promotion buttons in the scene, taps them
 * and checks which link opens and which event is recorded. Tests that follow one button tap it
 * twice, early and late, so the default link comes first in the opened list and the remotely
 * configured one second. The weighted draw is checked directly with fixed numbers and again by
 * counting over many buttons.
 */
#include "Orvane/CrossPromo/CrossPromoTest.h"
#include "Orvane/CrossPromo/MultipleCrossPromotionButton.h"
#include "Orvane/CrossPromo/SingleCrossPromotionButton.h"
#include "Support/Shares.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PromoButton : CrossPromo::CrossPromoTest {
  static constexpr const char* kDefault = "https://example.org/default";

  template <class Kind>
  static Kind& Add() {
    GameObject& object = Scenes::Root().AddChild("Promo");
    auto& promo = object.Add<Kind>();
    promo.button = object.Add<Button>();
    promo.image = object.Add<Image>();
    promo.default_sprite = "fx/dot";
    promo.default_android_link = kDefault;
    return promo;
  }

  // Once before Firebase has passed, and once after.
  void TapEarlyAndLate(const CrossPromotionButton& promo) {
    for (const int frames : {1, 5}) {
      // The counts add up: the first tap comes after 1 frame, the second after 6.
      RunFrames(frames);
      promo.button->onClick.Raise();
    }
  }
};

TEST_F(PromoButton, ThePromotedLinkComesWithItsPictureOrNotAtAll) {
  // Columns are the picture's address, the sprite expected and the link expected from the late
  // tap. Once the JSON is parsed, the first address has a space before it and a line break after
  // it, and must still load.
  const std::array<const char*, 3> cases[] = {
      {" asset:art/fx/star.svg\\n", "fx/star", "https://example.org/new"},
      {"asset:art/missing.svg", "fx/dot", kDefault},
      {"", "fx/dot", kDefault},
  };
  for (const auto& [address, picture, link] : cases) {
    Launch(fmt::format(R"({{"link": " https://example.org/new ", "image": "{}"}})", address));
    auto& promo = Add<SingleCrossPromotionButton>();
    promo.m_crossPromo_Android = {"link", "image"};
    TapEarlyAndLate(promo);
    EXPECT_EQ(promo.image->sprite.Name(), picture);
    EXPECT_THAT(opened, ElementsAre(kDefault, link));
  }
}

TEST_F(PromoButton, ATapOnADrawnEntryIsReportedByName) {
  // The second entry has no weight, and the test relies on it not being drawn.
  Launch(R"({"list": [{"link": "https://example.org/a", "img": "asset:art/fx/star.svg", "prob": 5, "nombre": "A"},
                      {"nombre": "Never"}]})");
  auto& promo = Add<MultipleCrossPromotionButton>();
  promo.remoteConfig_key_android = "list";
  TapEarlyAndLate(promo);
  EXPECT_THAT(opened, ElementsAre(kDefault, "https://example.org/a"));
  // Two taps give one event, because the early tap opens the default link and has no entry to
  // name.
  EXPECT_THAT(recorder->events, ElementsAre("more_games game=A"));
}

TEST_F(PromoButton, AnEmptyListLeavesTheDefaults) {
  Launch(R"({"list": []})");
  auto& promo = Add<MultipleCrossPromotionButton>();
  promo.remoteConfig_key_android = "list";
  TapEarlyAndLate(promo);
  EXPECT_TRUE(Logged("RemoteConfig key 'list' does not exist"));
  EXPECT_THAT(opened, ElementsAre(kDefault, kDefault));
  EXPECT_THAT(recorder->events, IsEmpty());
}

TEST_F(PromoButton, TheDrawFollowsTheWeights) {
  // The weights are used in ascending order, not as listed: 10 covers draws up to 0.10, 30 up to
  // 0.40 and 60 the rest. So 0.35 gives 30 and 0.41 gives 60.
  for (const auto& [u, weight] : {std::pair{0.05f, 10}, {0.35f, 30}, {0.41f, 60}, {0.95f, 60}}) {
    EXPECT_EQ(MultipleCrossPromotionButton::Pick({{.prob = 60}, {.prob = 10}, {.prob = 30}}, u).prob, weight);
  }
  // A weight of 0 is drawn only when nothing at all is left to take off the draw.
  for (const auto& [u, weight] : {std::pair{0.0f, 0}, {0.01f, 5}}) {
    EXPECT_EQ(MultipleCrossPromotionButton::Pick({{.prob = 0}, {.prob = 5}, {.prob = 0}}, u).prob, weight) << u;
  }
}

// Each button draws for itself, and over many buttons each entry is drawn by its share of the weights.
TEST_F(PromoButton, ManyButtonsDrawTheEntriesByTheirWeights) {
  constexpr int kButtons = 600;
  Launch(R"({"list": [{"link": "https://example.org/a", "prob": 10, "nombre": "A"},
                      {"link": "https://example.org/b", "prob": 60, "nombre": "B"},
                      {"link": "https://example.org/c", "prob": 30, "nombre": "C"}]})");
  std::vector<MultipleCrossPromotionButton*> promos;
  for (int each = 0; each < kButtons; ++each) {
    promos.push_back(&Add<MultipleCrossPromotionButton>());
    promos.back()->remoteConfig_key_android = "list";
  }
  RunFrames(5);
  for (const auto* promo : promos) promo->button->onClick.Raise();
  // An assertion, since the shares below are taken of exactly this number of events.
  ASSERT_EQ(recorder->events.size(), std::size_t(kButtons));
  for (const auto& [name, weight] : {std::pair{"A", 10}, {"B", 60}, {"C", 30}}) {
    const auto picks = std::ranges::count(recorder->events, fmt::format("more_games game={}", name));
    // The weights add up to 100, so 600 draws should give about 60, 360 and 180.
    ExpectShare(int(picks), kButtons, weight / 100.0, fmt::format("entry {} of weight {}", name, weight));
  }
}

}  // namespace
}  // namespace Orvane
