/*
 * Finds the link under a released pointer, then logs and opens its id.
 */
#include "Orvane/UI/HyperLinkPointer.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Host/Application.h"

void HyperLinkPointer::OnPointerUp(const Touch& touch, bool click) {
  const auto* label = Object().Get<Label>();
  // Without a click or a label this is kNoLink, so label is not null below.
  const int link = click && label ? label->LinkAt(touch.position) : RichText::kNoLink;
  if (link == RichText::kNoLink) return;

  const std::string address = label->LinkId(link);
  Log::Info("{}", address);
  Application::OpenUrl(address);
}
