/*
 * Passes a clip or a span of clips to the AudioManager singleton at volume 1.
 */
#include "_Game/Scripts/GameManager/ClipBank.h"

#include "Orvane/Audio/AudioManager.h"

void PlayClip(const AudioClip& clip) { Orvane::AudioManager::Instance()->PlaySound(clip, 1); }
void PlayClip(std::span<const AudioClip> clips) { Orvane::AudioManager::Instance()->PlaySound(clips, 1); }
