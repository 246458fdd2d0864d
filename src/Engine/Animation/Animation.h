// One state of an Animator: keyframed tracks and timed calls, described by a chain of these methods.
#pragma once

#include <functional>
#include <string>

#include "Engine/Animation/Keyframe.h"
#include "Engine/Core/GameObject.h"

// Tracks write an object's Pose, so their values are relative to its place: an offset, a turn, a factor. What the
// current state has no track for goes back to rest.
class Animation {
 public:
  Animation(std::string name, float length) : name_(std::move(name)), length_(length) {}

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }

  Animation& Move(GameObject& object, Keys<Vec2> offsets);
  Animation& Turn(GameObject& object, const Keys<float>& degrees);
  Animation& Scale(GameObject& object, const Keys<float>& factors);
  Animation& Stretch(GameObject& object, Keys<Vec2> factors);
  Animation& Fade(GameObject& object, const Keys<float>& opacities);

  // For anything else: calls `apply` with the track's value in every frame of this state.
  Animation& Drive(std::function<void(float)> apply, Keys<float> values);

  // Calls a script, or swaps a picture, when the state passes that time. Add them in order of time.
  Animation& At(float time, std::function<void()> call);

  // Without one of these two, the state holds its last frame.
  Animation& Loop();
  Animation& Then(std::string next);

  // How long the earlier state's pose takes to give way to this one's.
  Animation& Blend(float seconds);

 private:
  friend class Animator;

  enum class Property { Offset, Turn, Scale, Opacity };

  // Properties of one number keep it in x.
  struct Track {
    Ref<GameObject> object;
    Property property;
    Keys<Vec2> keys;
  };
  struct Driver {
    std::function<void(float)> apply;
    Keys<float> keys;
  };
  struct Call {
    float time;
    std::function<void()> call;
  };

  Animation& AddTrack(GameObject& object, Property property, const Keys<float>& keys);

  std::string name_, next_;
  float length_;
  float blend_ = 0.08f;
  bool loops_ = false;
  std::vector<Track> tracks_;
  std::vector<Driver> drivers_;
  std::vector<Call> calls_;
};
