/*
 * Subscribes to the button beside it at creation and on each click passes audioName to the audio
 * manager, if there is one.
 */
#include "Orvane/Audio/OnClickSound.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Orvane/Audio/AudioManager.h"

namespace Orvane {

void OnClickSound::OnCreate() {
  if (auto* button = Object().Get<Button>()) button->onClick.Add(*this, &OnClickSound::PlayClickSound);
}

void OnClickSound::PlayClickSound() {
  if (auto* audio = AudioManager::Instance()) audio->PlaySound(audioName, 1);
}

}  // namespace Orvane
