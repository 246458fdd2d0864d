/*
 * Opens an OpenAL output, either the sound card or a loopback that mixes into memory, and caches
 * short effects decoded for it. Handles owns the device and its context, and both ways of opening
 * return null if no context could be made. Effects are shared with whoever plays them, which is
 * how trimming tells those in use from the rest.
 */
#include "Engine/Audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {

// Several games' worth. Beyond it the effects that are not sounding are dropped, to be decoded again when asked for.
constexpr std::size_t kEffectBytes = 4 << 20;

// With no sound card the libraries print a page of complaints, where our one warning is enough. The environment is
// changed before main, while there is no other thread to be reading it.
[[maybe_unused]] const int quietOpenAl = setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The function is looked up at run time, so a system without this library merely skips the step.
void QuietAlsa() {
  using Handler = decltype(&IgnoreAlsaError);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  const auto setHandler = alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
  if (setHandler) setHandler(IgnoreAlsaError);
}

}  // namespace

struct SoundDevice::Handles {
  ALCdevice* device;
  ALCcontext* context;

  Handles(ALCdevice* opened, const ALCint* attributes)
      : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
    // The current context belongs to the whole process, so one made on a worker thread also serves
    // OpenAL calls from the main thread.
    if (context) alcMakeContextCurrent(context);
  }

  ~Handles() {
    // The order matters: a context must not be current when it is destroyed, and a device cannot
    // be closed while it still has one.
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
};

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {
  alcGetIntegerv(handles_->device, ALC_FREQUENCY, 1, &rate_);
}
SoundDevice::~SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::OpenSoundCard() {
  QuietAlsa();
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  auto handles = std::make_unique<Handles>(alcOpenDevice(nullptr), attributes);
  // If the device opened but the context failed, the handles still close the device on return.
  if (!handles->context) return nullptr;
  alcDevicePauseSOFT(handles->device);
  return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int rate) {
  // Stereo floats are what Render's vector holds, so the format here and the size there must
  // change together.
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
  auto handles = std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
  return std::unique_ptr<SoundDevice>(handles->context ? new SoundDevice(std::move(handles)) : nullptr);
}

void SoundDevice::SetSuspended(bool suspended) {
  (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles_->device);
}

std::shared_ptr<const SoundBuffer> SoundDevice::Effect(const AudioClip& clip) {
  if (const auto cached = effects_.find(clip.name); cached != effects_.end()) return cached->second;
  // Trimming comes before decoding, so the new effect is not counted and the cache may exceed its
  // limit until the next miss.
  TrimEffects();
  SoundFile file(clip);
  // A clip of 2.5 seconds at 44100 asks for 110250 frames. An unreadable file has length and rate
  // 0, so it gives an empty buffer.
  const auto frames = static_cast<std::size_t>(std::ceil(std::min(file.Length(), kLongestEffect) * file.Rate()));
  return effects_[clip.name] = std::make_shared<SoundBuffer>(file.Read(frames));
}

void SoundDevice::TrimEffects() {
  std::size_t bytes = 0;
  for (const auto& [name, buffer] : effects_) bytes += buffer->Bytes();
  // A count of 1 means that only the cache holds the buffer. Dropping the cache's share of one in
  // use would not free it, and asking again would decode a second copy.
  if (bytes > kEffectBytes) std::erase_if(effects_, [](const auto& effect) { return effect.second.use_count() == 1; });
}

std::vector<float> SoundDevice::Render(int frames) {
  std::vector<float> samples(frames * 2);
  alcRenderSamplesSOFT(handles_->device, samples.data(), frames);
  return samples;
}

}  // namespace Engine
