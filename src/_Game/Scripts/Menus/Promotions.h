// Where the maker's other apps are shown: a strip in the menu, the store that it leads to, and buttons for parents.
#pragma once

#include "Orvane/CrossPromo/CrossPromoBarGameBox.h"
#include "_Game/Scripts/Tools/Widgets.h"

// What has to cover the strip needs at least this sorting order, or its dancing icon shows through.
inline constexpr int kOverPromoStrip = Orvane::CrossPromo::CrossPromoBarGameBox::kAttentionOrder + 1;

// Fills an object about 200 high with the icon bar and the "More Games" button.
void BuildPromoStrip(GameObject& strip);

void BuildStoreScene(GameObject& root);

// Each shows one app's wide picture and opens its link. Another size should keep about these proportions.
inline constexpr Vec2 kPromoButtonSize{390, 226};
Button& BuildSinglePromoButton(GameObject& parent, Place place);
Button& BuildMultiplePromoButton(GameObject& parent, Place place);

// An empty image in an ink frame, which lies over the corners of a square picture and so rounds them.
Image& AddPromoPicture(GameObject& parent, const Place& place);
