/*
 * Keeps two counters in state that lives for the run: one for suspensions, one for holds on time
 * and sound. A suspension takes a hold of its own, so time and sound stay stopped until both kinds
 * have ended. Only the step from 0 to 1 saves and freezes, and only the step back to 0 restores,
 * so each call needs its counterpart.
 */
#include "Orvane/Utility/PauseManager.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/UI/Pointers.h"
#include "Sdk/Overlay/Overlay.h"

namespace Orvane::PauseManager {
namespace {

struct State {
  int _suspendCount = 0;
  int _holdCount = 0;
  float _prevTimeScale = 1;
  bool _prevAudioPaused = false;
  bool _eventSystemWasEnabled = true;
  std::vector<Ref<Animator>> _pausedAnimators;
  std::vector<Ref<Particles>> _pausedParticles;
};

void StopAnimation(State& state) {
  for (Animator* animator : Scenes::FindAll<Animator>()) {
    // An animator standing at speed 0 is left out, or the restart would set it going; one with
    // realTime is taken whatever its speed.
    if (!animator->Running() || !(animator->realTime || animator->speed > 0)) continue;
    animator->speed = 0;
    state._pausedAnimators.push_back(animator);
  }
  for (Particles* particles : Scenes::FindAll<Particles>()) {
    // Particles that were not playing stay off the list, so the restart leaves them alone.
    if (!particles->IsPlaying()) continue;
    particles->Pause();
    state._pausedParticles.push_back(particles);
  }
}

void RestartAnimation(State& state) {
  // The exchange empties the list for the next suspension. Animators destroyed meanwhile are null
  // and skipped.
  for (const auto& animator : std::exchange(state._pausedAnimators, {})) {
    if (animator) animator->speed = 1;
  }
  for (const auto& particles : std::exchange(state._pausedParticles, {})) {
    if (particles) particles->Play();
  }
}

void LogState(const char* operation) {
  // Logs whether sound is on, hence "False" when paused.
  Log::Info("[PauseManager.{}] timeScale={:g}, audio={}", operation, Time::Scale(), Audio::Paused() ? "False" : "True");
}

}  // namespace

bool IsSuspended() { return PerRun<State>()._suspendCount > 0; }
bool BackKeyPressed() { return Input::Pressed(Key::Escape) && !IsSuspended() && !Sdk::Overlay::CoversApp(); }

void Suspend() {
  auto& state = PerRun<State>();
  if (++state._suspendCount > 1) return;

  HoldTimeAndSound();
  // Saved so that pointers which were already off stay off after Resume.
  state._eventSystemWasEnabled = Pointers::Enabled();
  Pointers::SetEnabled(false);
  StopAnimation(state);
  LogState("Suspend");
}

void Resume() {
  auto& state = PerRun<State>();
  // A Resume without a Suspend is ignored, which keeps the count from going below 0.
  if (!IsSuspended() || --state._suspendCount > 0) return;

  Pointers::SetEnabled(state._eventSystemWasEnabled);
  RestartAnimation(state);
  ReleaseTimeAndSound();
  LogState("Resume");
}

void HoldTimeAndSound() {
  auto& state = PerRun<State>();
  // A nested hold must not save, or it would record the frozen scale of 0 as the one to restore.
  if (++state._holdCount > 1) return;

  state._prevTimeScale = Time::Scale();
  state._prevAudioPaused = Audio::Paused();
  Time::SetScale(0);
  Audio::SetPaused(true);
}

void ReleaseTimeAndSound() {
  auto& state = PerRun<State>();
  // Suspend, hold, Resume, release counts 1, 2, 1, 0, and only the last step restores.
  if (state._holdCount == 0 || --state._holdCount > 0) return;

  Audio::SetPaused(state._prevAudioPaused);
  Time::SetScale(state._prevTimeScale);
}

}  // namespace Orvane::PauseManager
