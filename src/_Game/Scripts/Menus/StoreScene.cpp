// The store of the maker's other apps: a stall under a striped awning, with Rook and Fenn as its keepers.
#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/VerticalLayout.h"
#include "Orvane/CrossPromo/AdaptingEventSystemDragThreshold.h"
#include "Orvane/CrossPromo/CrossPromoStoreManager.h"
#include "Orvane/CrossPromo/LogoEffect.h"
#include "Orvane/CrossPromo/SafeAreaResizer.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Promotions.h"
#include "_Game/Scripts/Menus/Stage.h"
#include "_Game/Scripts/Menus/StoreCards.h"

namespace {

using namespace Orvane::CrossPromo;

// A share of the safe area's height. It shapes the header's anchors and is also given to the store
// as m_headerSize, so that both count with the same height.
constexpr float kHeaderShare = 0.115f;
constexpr float kAwningDrop = 56, kAwningHem = 84;  // how far it hangs below the header, and what must not stretch
constexpr float kHeroX = 410, kHeroFeet = 40;
constexpr float kCloudRun = 900;
constexpr float kChildsDrag = 16;  // a child's tap wanders

void AddEventSystem(GameObject& object) {
  auto& threshold = object.Add<AdaptingEventSystemDragThreshold>();
  threshold.eventSystem = object.Add<EventSystem>();
  threshold.referencePixelDrag = kChildsDrag;
}

void AddLandscape(GameObject& canvas) {
  AddSlicedImage(canvas, "menu/sky", {16, 16}, kFillParent);
  // Each pair is a height and a period. All four clouds make the same run from -900 to 900, so the
  // differing periods give them different speeds.
  for (const auto& [y, period] : {std::pair{-420.f, 80.f}, {-60.f, 110.f}, {260.f, 70.f}, {620.f, 95.f}}) {
    Drift(AddImage(canvas, "menu/cloud", {.at = {0, y}}).Object(), {-kCloudRun, 0}, {kCloudRun, 0}, period);
  }
  // Added before the hills, which reach from 100 to 500 above the bottom and so hide the rainbow's
  // feet at 220.
  AddImage(canvas, "menu/rainbow", {.at = {0, 220}, .size = {900, 0}, .anchor = Anchors::kBottom, .pivot = {0.5f, 0}});
  AddImage(canvas, "menu/hills", {.at = {0, 100}, .size = {0, 400}, .anchor = Anchors::kBottom, .pivot = {0.5f, 0}});
}

void AddShelves(GameObject& safeArea, CrossPromoStoreManager& store) {
  store.m_bodyRT = safeArea.AddChild("Body", kFillParent);
  ScrollView& view = AddScrollView(*store.m_bodyRT, kFillParent);
  store.m_scrollAreaRT = view.Object();
  store.m_gridGO = view.Content();
  // Held at the top edge, so the list starts there and grows downwards as cards are added.
  Utilities::SetAnchor(view.Content(), Anchors::kTopEdge);
  view.Content().Add<VerticalLayout>();
  // The store gets the functions that build cards, not finished ones.
  store.featuredTemplate = {Utilities::_crossPromoStoreFeaturedName, BuildStoreFeatured};
  store.gameBoxTemplate = {Utilities::_crossPromoStoreGameBoxName, BuildStoreGameBox};
}

void AddAwning(GameObject& header) {
  const Sprite stripes = "promo/awning";
  // The width is fixed and centred, as wide as the largest screen, so the awning also covers what
  // lies beside the safe area. The height follows the header: with the pivot at the bottom and 56
  // added, the top edge meets the header's and the hem hangs 56 below it.
  const Place place{.at = {0, -kAwningDrop},
                    .size = {Screen::kLargestSize.x, kAwningDrop},
                    .anchor = {{0.5f, 0}, {0.5f, 1}},
                    .pivot = {0.5f, 0}};
  // Only the horizontal repeat is set, so more width brings more stripes, while the slice border
  // keeps the hem 84 high.
  AddSlicedImage(header, stripes, {0, kAwningHem}, place).textureRect.max.x = stripes.Repeats(place.size).x;
}

// The maker's kite beside the caption.
void AddSign(GameObject& header, CrossPromoStoreManager& store) {
  store.m_kaveloLogoRT = header.AddChild("Logo", {.anchor = {{0.5f, 0}, {0.5f, 1}}});
  store.m_kaveloLogoRT->Add<LogoEffect>();
  // The sway works on a child, because LogoEffect already sits on the parent and the two should
  // not move the same object.
  GameObject& sign = Sway(store.m_kaveloLogoRT->AddChild("Sign", {.size = {690, 140}}), 0.8f, 4);
  // The darker plate lies 14 lower and is added first, so it shows as a thick lower edge of the
  // sign.
  AddPlate(sign, {.at = {0, -14}, .anchor = Anchors::kFill}, Palette::Shade(Palette::kViolet), 56);
  AddPlate(sign, kFillParent, Palette::kViolet, 56);
  // Shifted to the left to leave room for the kite: the caption ends at 221, and the kite hangs at
  // 287, with the sign's edge at 345.
  store.m_moreGamesText = AddLabel(sign, "", {.at = {-44, 0}, .size = {530, 108}}, Outlined(78, Palette::kGold));
  const Place kite{
      .at = {-58, 30}, .size = {0, 210}, .anchor = Anchors::kRight, .pivot = {0.5f, 0.7f}, .rotation = -12};
  Sway(AddImage(sign, "splash/kite", kite).Object(), 6, 3);
}

void AddHeader(GameObject& safeArea, CrossPromoStoreManager& store) {
  // The anchors alone give the size: the full width and the top 11.5 percent of the safe area.
  GameObject& header = safeArea.AddChild("Header", {.anchor = {{0, 1 - kHeaderShare}, {1, 1}}});
  store.m_headerRT = header;
  AddAwning(header);
  AddSign(header, store);

  // The left pivot keeps the button's edge 30 inside the safe area. It is added after the awning
  // and the sign, and so lies in front of them.
  const Place corner{.at = {30, -4}, .size = {136, 148}, .anchor = Anchors::kLeft, .pivot = {0, 0.5f}};
  Button& home = AddClickSound(AddButton(header, "Home", corner, {.icon = "icons/home"}));
  home.onClick.Add(store, &CrossPromoStoreManager::ClickBackButton);
  store.m_homeButtonRT = home.Object();
}

void AddKeepers(GameObject& safeArea, CrossPromoStoreManager& store) {
  GameObject& ground = safeArea.AddChild("Footer", {.anchor = Anchors::kBottom});
  // The hedge takes touches itself, so a tap on it does not reach a card that has scrolled behind
  // it.
  AddImage(ground, "menu/hedge", {.pivot = {0.5f, 0}}).Object().Add<PointerTarget>();
  // The heroes come after the hedge, and so stand in front of it.
  AddSmallHero(ground, Character::Rook, {-kHeroX, kHeroFeet}, "wave");
  AddSmallHero(ground, Character::Fenn, {kHeroX - 10, kHeroFeet});

  Button& all = AddButton(ground, "AllGames", {.at = {0, 112}, .size = {510, 160}}, {.color = Palette::kViolet});
  Pulse(AddImage(*all.face, "promo/gift", {.at = {-172, 0}, .size = {112, 112}}).Object(), Vec2(0.08f), 1.6f);
  AddText(*all.face, "all_our_games", {.at = {58, 0}, .size = {330, 106}}, Outlined(54));
  AddClickSound(all).onClick.Add(store, &CrossPromoStoreManager::ClickMoreGames);
}

}  // namespace

void BuildStoreScene(GameObject& root) {
  AddEventSystem(root.AddChild("EventSystem"));
  // Created ahead of everything visible, since the helpers below store their parts in its fields
  // and bind buttons to it.
  auto& store = root.AddChild("Store").Add<CrossPromoStoreManager>();
  store.m_headerSize = kHeaderShare;
  store.m_gridMargin = 0;  // the cards scroll on under the awning and the hedge

  GameObject& canvas = AddCanvas(root, &AddCamera(root));
  // The landscape hangs on the canvas and not in the safe area, so it fills the screen up to its
  // edges, while the shelves, header and keepers stay inside.
  AddLandscape(canvas);
  GameObject& safeArea = canvas.AddChild("SafeArea", kFillParent);
  safeArea.Add<SafeAreaResizer>();
  store.m_SafeAreaRT = safeArea;
  // The shelves must come before the header and the keepers, or the cards would scroll over the
  // awning and the hedge instead of under them.
  AddShelves(safeArea, store);
  AddHeader(safeArea, store);
  AddKeepers(safeArea, store);
}
