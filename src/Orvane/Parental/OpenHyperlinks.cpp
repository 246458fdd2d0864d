/*
 * Looks up the link under the pointer every late frame to highlight it, and looks again at the
 * touch position when a tap ends.
 */
#include "Orvane/Parental/OpenHyperlinks.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Input/Input.h"
#include "Orvane/Parental/ParentalPanel.h"

void OpenHyperlinks::OnLateFrame() {
  auto* label = Object().Get<Label>();
  if (!label) return;
  const int link = label->LinkAt(Input::PointerPosition());
  // The label is touched only when the link changes, so a new hoverColor shows from the next
  // change on.
  if (link == pCurrentLink) return;
  pCurrentLink = link;
  label->highlightColor = hoverColor;
  label->highlightedLink = doesColorChangeOnHover ? link : RichText::kNoLink;
}

void OpenHyperlinks::OnPointerUp(const Touch& touch, bool click) {
  const auto* label = Object().Get<Label>();
  // A release that is no click, such as the end of a drag, counts as no link.
  const int link = click && label ? label->LinkAt(touch.position) : RichText::kNoLink;
  if (link != RichText::kNoLink) Orvane::ParentalPanel::OpenURL(label->LinkId(link));
}
