/*
 * Hooks PlayClickSound to the button's click at creation; without a button, or without an audio
 * manager at click time, nothing happens.
 */
#include "Orvane/Audio/OnClickAudioClip.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Orvane/Audio/AudioManager.h"

namespace Orvane {

void OnClickAudioClip::OnCreate() {
  if (auto* button = Object().Get<Button>()) button->onClick.Add(*this, &OnClickAudioClip::PlayClickSound);
}

void OnClickAudioClip::PlayClickSound() {
  if (auto* audio = AudioManager::Instance()) audio->PlaySound(clip, 1, 1);
}

}  // namespace Orvane
