// A tree of groups through which sources play, each with a volume that scripts set by its parameter's name.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AudioMixerGroup {
  static constexpr float kSilentDecibels = -80;

  std::string name;
  std::string volumeParameter;
  const AudioMixerGroup* parent = nullptr;
  float decibels = 0;

  // The factor that this group and those above it apply. Exactly 0 from kSilentDecibels down.
  float Gain() const;
};

class AudioMixer {
 public:
  // The run's one mixer described by assets/audio/<name>.json. A bad file logs an error and gives one with no groups.
  static AudioMixer& Load(const std::string& name);

  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;
  explicit AudioMixer(const std::string& name);

  // In the file's order, where a parent comes before its children.
  std::vector<const AudioMixerGroup*> Groups() const;

  // In decibels. Setting an unknown parameter logs an error.
  void SetVolume(std::string_view parameter, float decibels);
  std::optional<float> Volume(std::string_view parameter) const;

 private:
  std::deque<AudioMixerGroup> groups_;
};
