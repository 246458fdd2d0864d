/*
 * Follows the load and show events of one ad format, switches the button with them, and passes
 * them on through its own events.
 */
#include "Orvane/Ads/Core/ButtonAdFormat.h"

#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {

void ButtonAdFormat::OnCreate() {
  _button = Object().Get<Button>();
  _button->interactable = false;
}

void ButtonAdFormat::OnFirstFrame() {
  if (!IsAdFormat(_adFormat)) return;

  auto& ads = *AdsManager::Instance();
  auto& format = ads.GetAdFormatBase(_adFormat);
  format.OnLoaded.Add(*this, &ButtonAdFormat::OnAdLoaded);
  format.OnShown.Add(*this, &ButtonAdFormat::OnAdShown);
  // An ad that loaded before this frame raised its event too early for the handler above, so it is
  // dealt with here.
  if (format.loaded) OnAdLoaded();
  if (_loadOnStart) ads.Load(_adFormat);
}

void ButtonAdFormat::OnAdLoaded() {
  _button->interactable = true;
  onLoaded.Raise();
}

void ButtonAdFormat::OnAdShown() {
  _button->interactable = false;
  onShown.Raise();
}

}  // namespace Orvane
