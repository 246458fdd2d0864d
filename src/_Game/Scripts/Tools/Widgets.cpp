/*
 * Builds plates, buttons and captions by stacking children on a parent. A button gets a fixed side
 * plate first, then a face that carries its own plate, shine and caption, so that they all move
 * together when it is pressed. Shine and caption are laid out from the face's size, so the face
 * must have its size before they are added.
 */
#include "_Game/Scripts/Tools/Widgets.h"

#include "Orvane/Localization/SetText.h"

namespace {

constexpr float kRoundBorder = 64;                       // of ui/round
constexpr float kIconShare = 0.72f, kTextShare = 0.42f;  // of a button's face

// Under a fill anchor the size is added to the parent's, so a margin of 9 makes the child 18
// smaller and leaves 9 on each side.
Place Inset(float margin) { return {.size = Vec2(-2 * margin), .anchor = Anchors::kFill}; }

void AddShine(GameObject& face, float radius) {
  const Vec2 size = face.Size();
  const float thickness = std::clamp(size.y * 0.08f, 8.f, 14.f);
  const Place place{.at = {radius * 0.65f, -thickness},
                    .size = {size.x * 0.22f, thickness},
                    .anchor = Anchors::kTopLeft,
                    .pivot = {0, 1}};
  AddRounded(face, place, kWhite.WithAlpha(0.55f), thickness / 2);
}

void AddCaption(GameObject& face, const ButtonLook& look) {
  const Vec2 size = face.Size();
  const float side = std::min(size.x, size.y);
  const bool hasText = !look.textCode.empty();
  if (look.icon) {
    // Positions count from the face's middle. On a face of 400 by 100 with both parts, the icon
    // sits at 60 - 200 = -140, and the text gets a box 260 wide centred on 40.
    const Vec2 at{hasText ? side * 0.6f - size.x / 2 : 0, 0};
    AddImage(face, look.icon, {.at = at, .size = {0, side * kIconShare}}).Object().name = "Icon";
  }
  if (hasText) {
    const float left = look.icon ? side * 1.1f : side * 0.3f, right = side * 0.3f;
    const Place place{.at = {(left - right) / 2, 0}, .size = {size.x - left - right, side * 0.85f}};
    AddText(face, look.textCode, place, Outlined(side * kTextShare));
  }
}

}  // namespace

Image& AddRounded(GameObject& parent, const Place& place, Color color, float radius) {
  Image& image = AddSlicedImage(parent, "ui/round", Vec2(kRoundBorder), place, color);
  // Scales the picture's border of 64 to the wanted radius: 48 gives 0.75.
  image.borderScale = radius / kRoundBorder;
  return image;
}

Image& AddPlate(GameObject& parent, const Place& place, Color color, float radius) {
  GameObject& outline = AddRounded(parent, place, Palette::kInk, radius).Object();
  // The inner radius is smaller by the outline's width, which keeps the outline equally thick
  // round the corners.
  return AddRounded(outline, Inset(kOutlineWidth), color, radius - kOutlineWidth);
}

Button& AddButton(GameObject& parent, std::string name, const Place& place, const ButtonLook& look) {
  GameObject& object = parent.AddChild(std::move(name), place);
  const float side = std::min(object.Size().x, object.Size().y);
  const float radius = look.radius > 0 ? look.radius : side * 0.36f;
  const float lip = std::clamp(side * 0.11f, 14.f, 24.f);

  // Side and face are both shorter than the button by the lip. The side sits at the bottom and the
  // face at the top, so the pressed offset of one lip lands the face exactly on the side.
  const Place body{.at = {0, -lip / 2}, .size = {0, -lip}, .anchor = Anchors::kFill};
  AddPlate(object, body, look.side.value_or(Palette::Shade(look.color)), radius);
  GameObject& face = object.AddChild("Face", {.at = -body.at, .size = body.size, .anchor = Anchors::kFill});
  AddShine(AddPlate(face, kFillParent, look.color, radius).Object(), radius);
  AddCaption(face, look);

  auto& button = object.Add<Button>();
  button.face = face;
  button.pressedPose = {.offset = {0, -lip}};
  return button;
}

Label& AddText(GameObject& parent, std::string textCode, const Place& place, const TextStyle& style) {
  Label& label = AddLabel(parent, "", place, style);
  label.Object().Add<Orvane::SetText>().textCode = std::move(textCode);
  return label;
}

Sprite FaceOf(Character character) {
  return character == Character::Rook ? "characters/rook-face" : "characters/fenn-face";
}
