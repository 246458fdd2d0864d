// The top of the menu: the logo in the sky, and both heroes on a lawn with their scoreboard between them.
#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Screen.h"
#include "_Game/Scripts/Menus/Ctrl_Menu.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Stage.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace {

// Heights are measured down from the top of the screen.
constexpr float kGround = -722, kHorizon = -740;
constexpr float kHeroX = 290;
constexpr float kCloudRun = 900;  // to either side: off the widest screen

// The height below the top of the screen, the size, and the time that a drift takes.
struct Cloud {
  float y, scale, period;
};
// The smaller clouds have the longer periods, 95 and 110 against 70 and 82, so they pass more
// slowly and seem farther away.
constexpr std::array kClouds{Cloud{-90, 0.8f, 95}, Cloud{-220, 1, 70}, Cloud{-370, 0.8f, 110}, Cloud{-470, 1, 82}};

// Returns the rainbow.
GameObject& AddSky(GameObject& header) {
  AddSlicedImage(header, "menu/sky", {16, 0}, {.size = {Screen::kLargestSize.x, -kHorizon}, .pivot = {0.5f, 1}});
  GameObject& rainbow =
      AddImage(header, "menu/rainbow", {.at = {0, -660}, .size = {640, 0}, .pivot = {0.5f, 0}}).Object();
  for (const auto [y, scale, period] : kClouds) {
    GameObject& cloud = AddImage(header, "menu/cloud", {.at = {0, y}, .scale = Vec2(scale)}).Object();
    Drift(cloud, {-kCloudRun, 0}, {kCloudRun, 0}, period);
  }
  // Both motions act on the same picture: Bob returns the object that it moves, and Sway adds the
  // tilt.
  Sway(Bob(AddImage(header, "menu/balloon", {.at = {220, -92}, .size = {84, 0}}).Object(), {22, 10}, 7), 5, 4);
  return rainbow;
}

// The tallies read 0 until the menu's first frame writes each character's wins into them.
GameObject& AddScoreboard(GameObject& header, Ctrl_Menu& menu) {
  GameObject& board = AddImage(header, "menu/scoreboard", {.at = {0, kGround}, .pivot = {0.5f, 0.03f}}).Object();
  const auto addTally = [&board](float x, const CharacterColors& colors) -> Label& {
    return AddLabel(board, "0", {.at = {x, 4}, .size = {96, 84}}, Plain(72, colors.dark));
  };
  menu.rookPointsText = addTally(-67, Palette::kRook);
  menu.fennPointsText = addTally(67, Palette::kFenn);
  return board;
}

// They take turns at greeting the player.
void Frolic(GameObject& header, Hero& rook, Hero& fenn) {
  // One round lasts 12 seconds. Rook waves from 0 to 3.2 and Fenn hops at 4; Fenn waves from 6 to
  // 9.2 and Rook hops at 10. The lambdas keep references, so both heroes must live as long as this
  // animator.
  header.AddChild("Frolic")
      .Add<Animator>()
      .Add("frolic", 12)
      .Loop()
      .At(0, [&rook] { rook.SetMood("wave"); })
      .At(3.2f, [&rook] { rook.SetMood("idle"); })
      .At(4, [&fenn] { fenn.Gesture("hop"); })
      .At(6, [&fenn] { fenn.SetMood("wave"); })
      .At(9.2f, [&fenn] { fenn.SetMood("idle"); })
      .At(10, [&rook] { rook.Gesture("hop"); });
}

Animator& AddLogo(GameObject& header) {
  // The intro moves this outer object while the picture inside it bobs and sways, so the two
  // motions never write to the same place.
  GameObject& logo = header.AddChild("Logo", {.at = {0, -282}});
  GameObject& stars = AddEffect(logo, {Effects::Stars(14)}, {.scale = {1.6f, 1.3f}});
  Sway(Bob(AddImage(logo, "menu/logo", {.size = {880, 0}}).Object(), {0, 6}, 3.2f), 1, 5);

  auto& animator = logo.Add<Animator>();
  // The logo drops from 420 above its place, lands at 0.6, bounces up by 36 and settles at 0.96.
  // It stretches as it falls and is squashed to 0.84 of its height just after landing, and the
  // stars burst at the moment of impact.
  animator.Add("intro", 1.1f)
      .Move(logo, {{0.2f, {0, 420}}, {0.6f, {}, Ease::In}, {0.78f, {0, 36}, Ease::Out}, {0.96f, {}, Ease::In}})
      .Stretch(logo, {{0.55f, {0.95f, 1.08f}}, {0.64f, {1.1f, 0.84f}}, {0.8f, {0.98f, 1.04f}}, {1.1f, {1, 1}}})
      .At(0.6f, [&stars] { stars.Restart(); });
  return animator;
}

}  // namespace

void BuildMenuHeader(GameObject& canvas, Ctrl_Menu& menu) {
  GameObject& header = canvas.AddChild("Header", {.anchor = Anchors::kTop});
  GameObject& rainbow = AddSky(header);
  // With a tenth of its 400 below the horizon, this picture reaches from -780 up to -380, and so
  // is drawn over the rainbow's foot at -660.
  AddImage(header, "menu/hills", {.at = {0, kHorizon}, .size = {0, 400}, .pivot = {0.5f, 0.1f}});
  AddImage(header, "menu/lawn", {.at = {0, -kMenuHeaderHeight}, .pivot = {0.5f, 0.12f}});
  GameObject& board = AddScoreboard(header, menu);
  Hero& rook = AddSmallHero(header, Character::Rook, {-kHeroX, kGround});
  Hero& fenn = AddSmallHero(header, Character::Fenn, {kHeroX, kGround});
  Frolic(header, rook, fenn);
  menu.logoAnimator = AddLogo(header);

  // The pieces grow from nothing one after another: Rook from 0.3, Fenn from 0.45, the rainbow
  // from 0.6 and the scoreboard from 0.7. While this animator is disabled they stand at full size.
  menu.bgAnimator = header.Add<Animator>();
  menu.bgAnimator->Add("intro", 1.6f)
      .Scale(rook.Object(), {{0.3f, 0}, {0.7f, 1, Ease::Back}})
      .Scale(fenn.Object(), {{0.45f, 0}, {0.85f, 1, Ease::Back}})
      .Scale(board, {{0.7f, 0}, {1.1f, 1, Ease::Back}})
      .Scale(rainbow, {{0.6f, 0}, {1.6f, 1, Ease::Out}});
}
