// The foot of the menu: the icons of the maker's other apps, and the "More Games" button beside them.
#include "Engine/Animation/Motions.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GridLayout.h"
#include "Orvane/CrossPromo/ButtonCloudsEffect.h"
#include "Orvane/CrossPromo/CrossPromoBar.h"
#include "Orvane/CrossPromo/CrossPromoStoreButton.h"
#include "Orvane/CrossPromo/LocalRotateUI.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Promotions.h"

namespace {

using namespace Orvane::CrossPromo;

constexpr float kWidth = 1030, kMiddle = 86;  // from the bottom
constexpr float kBarThickness = 168, kIconGap = 0.035f;
constexpr Vec2 kMoreGamesSize{390, 138};

// Returns the holder and not the picture inside it, which carries LocalRotateUI, so a caller
// handles the whole spinner without touching the part that component works on.
GameObject& AddSpinner(GameObject& parent, const Place& place) {
  GameObject& holder = parent.AddChild("Loading", place);
  AddImage(holder, "promo/spinner", {.size = {84, 84}}).Object().Add<LocalRotateUI>();
  return holder;
}

// The bar receives this function as its icon template, so it may rely on nothing but the object it
// is passed. The icon starts out fully transparent.
void BuildBarIcon(GameObject& object) {
  object.Add<CanvasGroup>().SetAlpha(0);
  auto& button = object.Add<Button>();
  button.face = object.AddChild("Face", kFillParent);
  // A soft shadow, 8 lower than the icon; it must be added before the picture to lie beneath it.
  AddRounded(*button.face, {.at = {0, -8}, .anchor = Anchors::kFill}, Palette::kInk.WithAlpha(0.25f), 32);

  auto& box = object.Add<CrossPromoBarGameBox>();
  box.m_gameIcon = AddPromoPicture(*button.face, kFillParent);
  AddClickSound(button).onClick.Add(box, &CrossPromoBarGameBox::Click);
}

void AddIconBar(GameObject& row) {
  GameObject& object = row.AddChild("IconBar", {.size = {-kMoreGamesSize.x - 24, kBarThickness}, .pivot = {0, 0.5f}});
  auto& bar = object.Add<CrossPromoBar>();
  bar.m_gameBoxSpaceRatio = kIconGap;
  bar.m_gridGO = object.AddChild("Grid", kFillParent);
  bar.m_gridGO->Add<GridLayout>(GridDef{.align = Vec2(0.5f)});
  bar.m_loadingGO = AddSpinner(object, {});
  // The template carries the building function and not a finished icon.
  bar.gameBoxTemplate = {Utilities::_crossPromoBarGameBoxName, BuildBarIcon};
}

void AddMoreGames(GameObject& row) {
  // Anchor and pivot are both at the right, so the button ends flush with the row: of its 1030
  // units it takes those from 640 on.
  const Place place{.size = kMoreGamesSize, .anchor = Anchors::kRight, .pivot = {1, 0.5f}};
  Button& button = AddButton(row, "MoreGames", place, {.color = Palette::kSky});
  GameObject& face = *button.face;
  auto& more = button.Object().Add<CrossPromoStoreButton>();
  // The fill anchor turns this size into an inset of 20 at the sides and 14 at top and bottom.
  more.m_cloudsIMG = AddImage(face, "promo/clouds", {.size = {-40, -28}, .anchor = Anchors::kFill});
  more.m_cloudsIMG->Object().Add<ButtonCloudsEffect>().m_size = 1;

  // The gift and the spinner share this place, so either one can stand for the other without the
  // caption moving. They end 124 from the left edge, and the caption starts at 136.
  const Place left{.at = {72, 0}, .size = {104, 104}, .anchor = Anchors::kLeft};
  more.m_logoGO = Sway(AddImage(face, "promo/gift", left).Object(), 5, 2.6f);
  more.m_loadingGO = AddSpinner(face, left);
  more.m_moreGamesText = AddLabel(face, "", {.at = {54, 0}, .size = {226, 92}}, Outlined(46));
  AddClickSound(ReportTaps(button)).onClick.Add(more, &CrossPromoStoreButton::ClickOfferwallButton);
}

}  // namespace

// A finger that just misses an icon must not start the game whose card lies hidden under the strip.
void BuildPromoStrip(GameObject& strip) {
  // Being the first child, it lies behind the icons and the button, which still get their own
  // taps. It spans the full width and the lower 80 percent of the strip, or 160 of a height of
  // 200.
  strip.AddChild("Backstop", {.anchor = {{0, 0}, {1, 0.8f}}}).Add<PointerTarget>();
  GameObject& row = strip.AddChild("Promotions", {.at = {0, kMiddle}, .size = {kWidth, 0}, .anchor = Anchors::kBottom});
  AddIconBar(row);
  AddMoreGames(row);
}
