// Makes a button switch a channel, and tells the scene which state to show.
#pragma once

#include "Engine/UI/Button.h"
#include "Orvane/Audio/AudioManager.h"

namespace Orvane {

class ToggleAudioChannelButton : public Component {
 public:
  Ref<Button> _button;
  Event<> toggleON, toggleOFF;  // one is raised on the first frame and after each click
  AudioChannelType _channelType = AudioChannelType::general;

  void UpdateToggleChannel();
  void OnButtonClick();

 private:
  void OnFirstFrame() override;
};

}  // namespace Orvane
