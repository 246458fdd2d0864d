/*
 * Assembles the pieces that windows are made of. AddWindow makes a hidden, screen-filling object
 * with a veil, a panel and the clips that open and close it; the caller then dresses the panel
 * with AddWindowFrame, which lays the plate and hangs the ribbon on it. The button and picture
 * helpers add their parts to a parent that already has its place. Pieces are added from back to
 * front, so the order of the calls decides what covers what.
 */
#include "_Game/Scripts/Menus/Window.h"

namespace {

constexpr float kPanelRadius = 72, kPanelLip = 22;
constexpr float kRibbonOverhang = 80;  // its tails reach past the panel by this much, both together
constexpr float kOpenSeconds = 0.35f, kFadeSeconds = 0.15f, kSmallestScale = 0.7f;
constexpr float kPictureRadius = 30, kPictureBorder = 7;

}  // namespace

Label& AddRibbon(GameObject& parent, const Place& place, const WindowLook& look) {
  GameObject& ribbon = AddImage(parent, "ui/ribbon", place, look.ribbon).Object();
  // Keeps the title on the flat of the ribbon, clear of its tails: on a ribbon 960 wide the text
  // gets 0.74 of that, about 710 pixels.
  const Place cloth{.anchor = {{0.13f, 0.3f}, {0.87f, 0.92f}}};
  return AddText(ribbon, look.titleCode, cloth, Outlined(80));
}

void AddWindowPlate(GameObject& panel) {
  // The same shape as the cream plate but 22 pixels lower and added first, so just a sand-coloured
  // lip shows beneath.
  AddPlate(panel, {.at = {0, -kPanelLip}, .anchor = Anchors::kFill}, Palette::kSand, kPanelRadius);
  AddPlate(panel, kFillParent, Palette::kCream, kPanelRadius);
}

Label& AddWindowFrame(GameObject& panel, const WindowLook& look) {
  AddWindowPlate(panel);
  // A panel 880 wide gets a ribbon of 960, which sticks out 40 pixels on either side.
  const Place top{.at = {0, -10}, .size = {panel.Size().x + kRibbonOverhang, 0}, .anchor = Anchors::kTop};
  return AddRibbon(panel, top, look);
}

WindowParts AddWindow(GameObject& canvas, std::string name, Vec2 size, float closeSeconds) {
  GameObject& object = canvas.AddChild(std::move(name), kFillParent);
  object.SetActive(false);
  object.Add<PointerTarget>();
  AddFill(object, kVeil);
  GameObject& panel = object.AddChild("Panel", {.size = size});

  auto& animator = object.Add<Animator>();
  animator.Add("open", kOpenSeconds)
      .Fade(object, {{0, 0}, {kFadeSeconds, 1}})
      .Scale(panel, {{0, kSmallestScale}, {kOpenSeconds, 1, Ease::Back}});
  // With closeSeconds at 0.2 the panel swells to 1.04 until 0.07 and then shrinks, while the fade
  // runs from 0.05 to 0.2. A value below kFadeSeconds would put the first fade key before zero.
  animator.Add("close", closeSeconds)
      .Fade(object, {{closeSeconds - kFadeSeconds, 1}, {closeSeconds, 0}})
      .Scale(panel, {{0, 1}, {closeSeconds * 0.35f, 1.04f, Ease::Out}, {closeSeconds, kSmallestScale, Ease::In}});
  return {object, panel, animator};
}

Button& AddCloseButton(GameObject& panel, std::string name) {
  return AddButton(panel, std::move(name), {.at = {0, -20}, .size = {140, 152}, .anchor = Anchors::kBottom},
                   {.color = Palette::kRed, .icon = "icons/close", .radius = 68});
}

Button& AddTileButton(GameObject& parent, std::string name, const Place& place, const ButtonLook& look) {
  Button& button = AddButton(parent, std::move(name), place, {.color = look.color, .radius = 60});
  const Vec2 size = button.face->Size();
  // Both parts scale with the face: at 300 high the icon spans -42 to 126 and the text -123 to
  // -45, so they stay apart.
  AddImage(*button.face, look.icon, {.at = {0, size.y * 0.14f}, .size = {0, size.y * 0.56f}});
  AddText(*button.face, look.textCode, {.at = {0, -size.y * 0.28f}, .size = {size.x - 50, size.y * 0.26f}},
          Outlined(size.y * 0.2f));
  return button;
}

GameObject& AddPictureFrame(GameObject& parent, const Place& place) {
  GameObject& frame = parent.AddChild("Frame", place);
  // With filling anchors the size is added to the parent's, 7 pixels on each side. The radius
  // grows by the same 7, so the border is equally thick around the corners.
  AddRounded(frame, {.size = Vec2(2 * kPictureBorder), .anchor = Anchors::kFill}, Palette::kInk,
             kPictureRadius + kPictureBorder);
  return frame.AddChild("Picture", kFillParent);
}
