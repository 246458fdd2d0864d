// The starry curtain that rises over one scene and lifts off the next.
#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Screen.h"
#include "_Game/Scripts/GameManager/DisplayTransition.h"
#include "_Game/Scripts/Menus/Screens.h"
#include "_Game/Scripts/Menus/Stage.h"
#include "_Game/Scripts/Menus/Window.h"

namespace {

// Only the front wave of each hem uses this colour, so it has to match the wallpaper that
// AddWallpaper lays on the same curtain.
constexpr Color kCloth = Color::Hex(0x7E55C4);  // of ui/curtain
constexpr float kRiseSeconds = 0.6f, kLiftSeconds = 0.48f;
constexpr Vec2 kTravel{0, Screen::kLargestSize.y + 140};  // clears the tallest screen, hems and all

// A scalloped edge with a gold trim.
void AddHem(GameObject& curtain, float rotation) {
  // A turn of 180 degrees about the curtain's centre lets one upward offset serve for the lower
  // edge too.
  GameObject& hem = curtain.AddChild("Hem", {.rotation = rotation});
  const float edge = Screen::kLargestSize.y / 2 - 4;
  // Painted from back to front: each wave starts lower than the one before and covers it except
  // for a strip, leaving 28 - 20 = 8 pixels of ink above the gold and 20 of gold above the cloth.
  for (const auto& [rise, color] : {std::pair{28.f, Palette::kInk}, {20.f, Palette::kGold}, {0.f, kCloth}}) {
    AddImage(hem, "ui/wave", {.at = {0, edge + rise}, .pivot = {0.5f, 0}}, color);
  }
}

void AddMedal(GameObject& curtain, Character character, float x) {
  const Place place{.at = {x, 0}, .size = {340, 0}};
  GameObject& medal = AddImage(curtain, "ui/badge", place, Palette::Of(character).pale).Object();
  AddImage(medal, FaceOf(character), {.at = {0, 12}});
  Sway(Bob(medal, {0, 26}, 0.6f), 7, 1.2f);
}

}  // namespace

GameObject& BuildTransition(GameObject& canvas) {
  GameObject& overlay = canvas.AddChild("Transition", kFillParent);
  overlay.Add<PointerTarget>();
  Image& shade = overlay.Add<Image>(Sprite{}, kClear);
  // Capturing the reference binds to the image component and not to a local of this function, so
  // the clips can still call it after the return.
  const auto dim = [&shade](float amount) { shade.color = kVeil.WithAlpha(amount); };

  GameObject& curtain = overlay.AddChild("Curtain");
  AddHem(curtain, 0);
  AddHem(curtain, 180);
  AddWallpaper(curtain, "ui/curtain");
  AddMedal(curtain, Character::Rook, -200);
  AddMedal(curtain, Character::Fenn, 200);

  auto& animator = overlay.Add<Animator>();
  animator.Add("in", kRiseSeconds)
      .Move(curtain, {{0, -kTravel}, {kRiseSeconds, {}, Ease::Out}})
      .Drive(dim, {{0, 0}, {kRiseSeconds, kVeil.a}});
  // Starts from the pose and shade that "in" ends with, so nothing jumps between the clips, and
  // moves on upwards.
  animator.Add("out", kLiftSeconds)
      .Move(curtain, {{0, {}}, {kLiftSeconds, kTravel, Ease::In}})
      .Drive(dim, {{0, kVeil.a}, {kLiftSeconds, 0}});
  animator.AddTransition({.to = "out", .trigger = "exit"});
  overlay.Add<DisplayTransition>();
  return overlay;
}
