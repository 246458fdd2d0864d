/*
 * Subscribes to the button, has the manager load its switches, then raises the event for the
 * channel's state; a click toggles the channel before raising again.
 */
#include "Orvane/Audio/ToggleAudioChannelButton.h"

namespace Orvane {

void ToggleAudioChannelButton::OnFirstFrame() {
  _button->onClick.Add(*this, &ToggleAudioChannelButton::OnButtonClick);
  AudioManager::Instance()->LoadSwitches();  // its first frame may come after ours
  UpdateToggleChannel();
}

void ToggleAudioChannelButton::UpdateToggleChannel() {
  (AudioManager::Instance()->IsChannelOn(_channelType) ? toggleON : toggleOFF).Raise();
}

void ToggleAudioChannelButton::OnButtonClick() {
  AudioManager::Instance()->ToggleChannel(_channelType);
  UpdateToggleChannel();
}

}  // namespace Orvane
