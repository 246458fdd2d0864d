/*
 * Builds a tree of volume groups from a JSON description and keeps each mixer by name for the run.
 * Scripts change a group's decibels through its parameter, and sources read the product of the
 * gains up the tree.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Storage/Assets.h"

namespace {

struct LoadedMixers {
  std::map<std::string, AudioMixer> byName;
};

auto* FindGroup(auto& groups, std::string AudioMixerGroup::*field, std::string_view value) {
  const auto found = std::ranges::find(groups, value, field);
  return found == groups.end() ? nullptr : &*found;
}

}  // namespace

float AudioMixerGroup::Gain() const {
  if (decibels <= kSilentDecibels) return 0;
  // At -20 decibels a group gives 0.1, and under a parent also at -20 it gives 0.01. A silent
  // parent makes the whole product 0.
  return std::pow(10.f, decibels / 20) * (parent ? parent->Gain() : 1);
}

AudioMixer& AudioMixer::Load(const std::string& name) {
  // The mixer is built in place, as it cannot be copied, and a map's references stay good when
  // others are added.
  return PerRun<LoadedMixers>().byName.try_emplace(name, name).first->second;
}

AudioMixer::AudioMixer(const std::string& name) {
  try {
    const auto description = nlohmann::json::parse(Assets::Read("audio/" + name + ".json").value_or(""));
    for (const auto& group : description.at("groups")) {
      // Only groups already read are searched, so one listed before its parent ends up with none
      // and plays at the top level.
      const auto* parent = FindGroup(groups_, &AudioMixerGroup::name, group.value("parent", ""));
      // Adding to the end of a deque moves no element, so the parent pointers held by earlier
      // groups stay good.
      groups_.push_back({group.at("name"), group.at("volumeParameter"), parent});
    }
  } catch (const nlohmann::json::exception& error) {
    // An error halfway through must not leave part of the tree.
    groups_.clear();
    Log::Error("[AudioMixer] audio/{}.json is missing or cannot be read: {}", name, error.what());
  }
}

std::vector<const AudioMixerGroup*> AudioMixer::Groups() const {
  std::vector<const AudioMixerGroup*> groups;
  for (const AudioMixerGroup& group : groups_) groups.push_back(&group);
  return groups;
}

void AudioMixer::SetVolume(std::string_view parameter, float decibels) {
  if (auto* group = FindGroup(groups_, &AudioMixerGroup::volumeParameter, parameter)) {
    group->decibels = decibels;
  } else {
    Log::Error("[AudioMixer.SetVolume] There is no parameter '{}'", parameter);
  }
}

std::optional<float> AudioMixer::Volume(std::string_view parameter) const {
  const auto* group = FindGroup(groups_, &AudioMixerGroup::volumeParameter, parameter);
  return group ? std::optional(group->decibels) : std::nullopt;
}
