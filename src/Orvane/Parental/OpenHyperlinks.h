// Makes the links inside its object's rich-text label light up under the pointer and open when tapped, after telling
// the ad system that the app is about to be left.
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Graphics/RichText.h"
#include "Engine/UI/PointerTarget.h"

class OpenHyperlinks : public PointerTarget {
 public:
  bool doesColorChangeOnHover = true;
  Color hoverColor{60 / 255.0f, 120 / 255.0f, 1, 1};

  bool isLinkHighlighted() const { return pCurrentLink != RichText::kNoLink; }

  void OnPointerUp(const Touch& touch, bool click) override;

 private:
  void OnLateFrame() override;

  int pCurrentLink = RichText::kNoLink;
};
