// The two promo buttons of the parents' area, and the frame that every promoted picture has.
#include "Engine/Animation/Motions.h"
#include "Orvane/CrossPromo/MultipleCrossPromotionButton.h"
#include "Orvane/CrossPromo/SingleCrossPromotionButton.h"
#include "Sdk/MakerAddresses.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Promotions.h"

namespace {

// The radius serves both as the slice border of the frame and as the corner radius of the button
// beneath it, so the two curves agree.
constexpr float kFrameRadius = 32, kFrameWidth = 10;  // of promo/frame

// Works for any type that has the fields button, image, default_sprite and default_android_link.
// The remote keys differ between the two types, so each builder sets its own afterwards.
template <class Promo>
Promo& AddPromoButton(GameObject& parent, std::string name, Place place, Color color) {
  // A caller that gives no size gets 390 by 226. The place is a copy, so the caller's own stays as
  // it was.
  if (place.size == Vec2{}) place.size = kPromoButtonSize;
  Button& button = AddClickSound(AddButton(parent, std::move(name), place, {.color = color, .radius = kFrameRadius}));

  auto& promo = button.Object().Add<Promo>();
  promo.button = button;
  promo.image = AddPromoPicture(*button.face, kFillParent);
  promo.default_sprite = Orvane::CrossPromo::Utilities::GetDefaultFeatured();
  promo.default_android_link = MakerAddresses::kKaveloPage;
  Sway(AddImage(*button.face, "fx/star", {.at = {-14, -12}, .size = {72, 0}, .anchor = Anchors::kTopRight}).Object(),
       12, 2.4f);
  return promo;
}

}  // namespace

Image& AddPromoPicture(GameObject& parent, const Place& place) {
  GameObject& holder = parent.AddChild("Picture", place);
  // It reaches a little way under the frame, so that no seam shows.
  Image& picture = AddFill(holder, kWhite, {.size = Vec2(1 - 2 * kFrameWidth), .anchor = Anchors::kFill});
  AddSlicedImage(holder, "promo/frame", Vec2(kFrameRadius), kFillParent);
  // The caller gets the picture and not its holder, so it can change the sprite while the frame
  // stays in place.
  return picture;
}

Button& BuildSinglePromoButton(GameObject& parent, Place place) {
  auto& promo = AddPromoButton<Orvane::SingleCrossPromotionButton>(parent, "SinglePromo", place, Palette::kSky);
  promo.m_crossPromo_Android = {"promo_link", "promo_image"};
  return *promo.button;
}

Button& BuildMultiplePromoButton(GameObject& parent, Place place) {
  auto& promo = AddPromoButton<Orvane::MultipleCrossPromotionButton>(parent, "MultiplePromo", place, Palette::kViolet);
  promo.remoteConfig_key_android = "promo_list";
  return *promo.button;
}
