/*
 * Keeps the run's one sound device, pause flag and play event in per-run state, which the
 * functions here read and change. A loopback device is there at once, while a sound card arrives
 * later from a background job. Until then, or if there is none, Device() is null and callers must
 * cope with that.
 */
#include "Engine/Audio/Audio.h"

#include <cmath>

#include "Engine/Audio/SoundDevice.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

using Engine::SoundDevice;

namespace Audio {
namespace {

struct State : Referable {
  std::unique_ptr<SoundDevice> device;
  Event<const PlayedSound&> onPlay;
  bool askedForDevice = false;
  bool paused = false;
};

void Adopt(std::unique_ptr<SoundDevice> device) {
  if (!device) Log::Warning("[Audio] WARNING: no sound device, so the app is silent");
  PerRun<State>().device = std::move(device);
}

}  // namespace

void SetPaused(bool paused) { PerRun<State>().paused = paused; }
bool Paused() { return PerRun<State>().paused; }
Event<const PlayedSound&>& OnPlay() { return PerRun<State>().onPlay; }
SoundDevice* Device() { return PerRun<State>().device.get(); }

void UseLoopback() {
  if (!Device()) Adopt(SoundDevice::OpenLoopback(kLoopbackRate));
}

std::vector<float> Render(double seconds) {
  // Half a second is 22050 frames, which come back as 44100 floats.
  return Device() ? Device()->Render(static_cast<int>(std::lround(seconds * kLoopbackRate))) : std::vector<float>();
}

void OpenDevice() {
  auto& state = PerRun<State>();
  // The flag is set before the job starts, so a second call does nothing even while the first is
  // still opening the card.
  if (std::exchange(state.askedForDevice, true)) return;
  Jobs::Start(
      state, Jobs::Pace::Slow, [](std::stop_token) { return SoundDevice::OpenSoundCard(); },
      [](std::unique_ptr<SoundDevice> device) {
        Adopt(std::move(device));
        // The card comes suspended, so it must be resumed once adopted.
        SetInBackground(false);
      });
}

void SetInBackground(bool inBackground) {
  if (Device()) Device()->SetSuspended(inBackground);
}

}  // namespace Audio
