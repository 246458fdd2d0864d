/*
 * Turns an empty object into a store card. Each of the two public builders adds its own component
 * and passes it to BuildCard, which makes the button and stores its parts in the component's
 * fields. The card comes out with an empty name and a blank picture.
 */
#include "_Game/Scripts/Menus/StoreCards.h"

#include "Engine/Animation/Motions.h"
#include "Orvane/CrossPromo/CrossPromoStoreFeatured.h"
#include "Orvane/CrossPromo/CrossPromoStoreGameBox.h"
#include "Orvane/CrossPromo/LocalZoomEffectUI.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Promotions.h"

namespace {

using namespace Orvane::CrossPromo;

constexpr float kRadius = 48;

struct CardLook {
  const char* name;
  Vec2 size;  // about what the store will make it
  Place picture;
  float titleSize;
};

Image& AddInlay(GameObject& face) {
  // The inlay is smaller by the outline's width on every side, and its radius shrinks by as much,
  // so the rim is equally thick around the corners.
  return AddRounded(face, {.size = Vec2(-2 * kOutlineWidth), .anchor = Anchors::kFill}, kWhite,
                    kRadius - kOutlineWidth);
}

// The pale edge keeps it legible on whatever colour the catalogue gives.
constexpr TextStyle TitleStyle(float size) {
  return {.size = size, .color = Palette::kInk, .outline = 0.1f, .outlineColor = kWhite};
}

// The cream shows through where the catalogue gives a game no colour.
void BuildCard(CrossPromoStoreElement& card, const CardLook& look) {
  GameObject& object = PopIn(card.Object());
  object.SetSize(look.size);
  card.button =
      AddButton(object, look.name, kFillParent, {.color = Palette::kCream, .radius = kRadius, .side = Palette::kSand});
  // The card cannot be pressed at first, as it stands for no game yet.
  card.button->interactable = false;
  AddClickSound(*card.button).onClick.Add(card, &CrossPromoStoreElement::Click);

  GameObject& face = *card.button->face;
  card.m_background = AddInlay(face);
  card.m_gameIcon = AddPromoPicture(face, look.picture);
  card.m_gameNameText = AddLabel(face, "", {.at = {0, 11}, .size = {-48, -10}}, TitleStyle(look.titleSize));
  // Goes in last, so that it covers the background, the picture and the name alike.
  card.m_fadeImg = AddInlay(face);
}

// Centred, 22 below the top edge. On the featured card, 527 high, a picture of 392 ends at 414 and
// leaves 113 below it for the name.
Place AtTop(Vec2 size) { return {.at = {0, -22}, .size = size, .anchor = Anchors::kTop, .pivot = {0.5f, 1}}; }

}  // namespace

void BuildStoreFeatured(GameObject& object) {
  auto& card = object.Add<CrossPromoStoreFeatured>();
  BuildCard(card, {"FeaturedGame", {900, 527}, AtTop({800, 392}), 58});
  // Replaces the position that BuildCard chose, so it has to follow that call, which also creates
  // the label.
  card.m_gameNameText->Object().SetAt({0, -3});

  const Place corner{.at = {-40, -56}, .size = {110, 0}, .anchor = Anchors::kTopRight, .rotation = -14};
  AddImage(*card.button->face, "fx/star", corner).Object().Add<LocalZoomEffectUI>().m_maxScaleVariation = 0.18f;
}

void BuildStoreGameBox(GameObject& object) {
  BuildCard(object.Add<CrossPromoStoreGameBox>(), {"StoreGame", {267, 347}, AtTop({216, 216}), 33});
}
