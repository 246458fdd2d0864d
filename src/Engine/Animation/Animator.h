// A state machine over animations. It starts in its first state, and starts over whenever it is enabled.
#pragma once

#include <deque>
#include <map>

#include "Engine/Animation/Animation.h"

class Animator : public Component {
 public:
  // Taken when the trigger, if named, is set and the condition, if given, holds.
  struct Transition {
    std::string from;  // empty for any state
    std::string to;
    std::string trigger;
    std::function<bool(const Animator&)> when;
  };

  float speed = 1;
  bool realTime = false;  // ignore the time scale

  Animation& Add(std::string name, float length) { return states_.emplace_back(std::move(name), length); }
  void AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

  // A trigger stays set until a transition takes it. One that no transition names leads from anywhere to the state
  // of its own name. Entering the current state again restarts it, unless it loops.
  void SetTrigger(std::string name);
  void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  bool Bool(const std::string& name) const { return Float(name) != 0; }
  float Float(const std::string& name) const;

  // Goes to that state now. An unknown name logs an error.
  void Play(std::string_view name, float time = 0);

  // Back to the first frame of the first state, with no trigger set.
  void Rebind();

  const Animation& Current() const { return current_ ? *current_ : states_.front(); }
  bool IsIn(std::string_view name) const { return Current().Name() == name; }
  float StateTime() const { return time_; }

 private:
  // A property that the current state or the one before it animates.
  struct Channel {
    Ref<GameObject> object;
    Animation::Property property;
    const Keys<Vec2>* keys;  // null when it is only going back to rest
    Vec2 from;
  };

  void OnEnable() override { Rebind(); }
  void OnAnimate() override;

  void TakeTransitions();
  bool Takes(const Transition& transition);
  void GoTo(std::string_view name);
  void Enter(const Animation& state, float time, float blend);
  void Advance(float seconds);
  void Apply();

  static Vec2 Read(const Pose& pose, Animation::Property property);
  static void Write(GameObject& object, Animation::Property property, Vec2 value);

  std::deque<Animation> states_;
  std::vector<Transition> transitions_;
  std::vector<std::string> triggers_;
  std::map<std::string, float> parameters_;

  const Animation* current_ = nullptr;
  std::vector<Channel> channels_;
  float time_ = 0;
  float blend_ = 0, blended_ = 0;
  std::size_t nextCall_ = 0;
  bool settled_ = false;  // holding its last frame
};
