/*
 * Describes one state by appending to its lists of tracks, drivers and timed calls and by setting
 * how it ends. Nothing moves here: Animator reads these lists when it enters the state and in each
 * frame. The methods return the same object, so calls can be chained.
 */
#include "Engine/Animation/Animation.h"

Animation& Animation::Move(GameObject& object, Keys<Vec2> offsets) {
  tracks_.push_back({object, Property::Offset, std::move(offsets)});
  return *this;
}

// Stretch and Scale write the same property. If one state has both for one object, the track added
// later wins.
Animation& Animation::Stretch(GameObject& object, Keys<Vec2> factors) {
  tracks_.push_back({object, Property::Scale, std::move(factors)});
  return *this;
}

Animation& Animation::Turn(GameObject& object, const Keys<float>& degrees) {
  return AddTrack(object, Property::Turn, degrees);
}

Animation& Animation::Scale(GameObject& object, const Keys<float>& factors) {
  return AddTrack(object, Property::Scale, factors);
}

Animation& Animation::Fade(GameObject& object, const Keys<float>& opacities) {
  return AddTrack(object, Property::Opacity, opacities);
}

Animation& Animation::AddTrack(GameObject& object, Property property, const Keys<float>& keys) {
  Track& track = tracks_.emplace_back(Track{object, property});
  // The number goes into both components, so a factor of 0.5 becomes (0.5, 0.5) and scales evenly.
  for (const auto& key : keys) track.keys.push_back({key.time, Vec2(key.value), key.ease});
  return *this;
}

Animation& Animation::Drive(std::function<void(float)> apply, Keys<float> values) {
  drivers_.push_back({std::move(apply), std::move(values)});
  return *this;
}

// Calls are walked in the order added, so one at 1 s added after one at 2 s would wait until 2 s.
Animation& Animation::At(float time, std::function<void()> call) {
  calls_.push_back({time, std::move(call)});
  return *this;
}

Animation& Animation::Loop() {
  loops_ = true;
  return *this;
}

Animation& Animation::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

Animation& Animation::Blend(float seconds) {
  blend_ = seconds;
  return *this;
}
