/*
 * Runs one state at a time. Each frame first takes transitions, then advances the time, firing
 * calls and moving on to following states, and last writes the poses. Entering a state turns its
 * tracks into channels, which remember the pose they started from so that Apply can blend away
 * from it. Channels point into the state's own keys, so a state must not gain tracks while it
 * plays.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

void Animator::SetTrigger(std::string name) {
  // A trigger set twice before it is taken counts once.
  if (std::ranges::find(triggers_, name) == triggers_.end()) triggers_.push_back(std::move(name));
}

float Animator::Float(const std::string& name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::Play(std::string_view name, float time) {
  const auto state = std::ranges::find(states_, name, &Animation::Name);
  if (state == states_.end()) return Log::Error("[Animator] '{}' has no state '{}'", Object().name, name);
  Enter(*state, time, state->blend_);
}

void Animator::Rebind() {
  triggers_.clear();
  if (states_.empty()) return;
  Enter(states_.front(), 0, 0);
  // Applied at once, so that the object does not keep its old pose until the next frame.
  // Parameters, unlike triggers, survive.
  Apply();
}

void Animator::OnAnimate() {
  if (states_.empty()) return;
  if (!current_) Enter(states_.front(), 0, 0);  // its states came after it was enabled
  // Comes before the settled check, because a state holding its last frame must still be able to
  // leave it.
  TakeTransitions();
  if (settled_) return;
  Advance(speed * (realTime ? Time::RealDelta() : Time::Delta()));
  Apply();
}

// The first transition that holds wins and ends the search for this frame. Only when none does are
// the triggers looked at that no transition names; the others go back on the list to wait.
void Animator::TakeTransitions() {
  for (const Transition& transition : transitions_) {
    if (Takes(transition)) return GoTo(transition.to);
  }
  for (std::string& trigger : std::exchange(triggers_, {})) {
    const bool named = std::ranges::find(transitions_, trigger, &Transition::trigger) != transitions_.end();
    named ? triggers_.push_back(std::move(trigger)) : GoTo(trigger);
  }
}

bool Animator::Takes(const Transition& transition) {
  if (!transition.from.empty() && !IsIn(transition.from)) return false;
  if (transition.when && !transition.when(*this)) return false;
  // The trigger is used up here, so this test comes last: a failed condition must leave it set. A
  // transition without a trigger is refused while its target is current, or it would restart that
  // state every frame.
  return transition.trigger.empty() ? !IsIn(transition.to) : std::erase(triggers_, transition.trigger) > 0;
}

void Animator::GoTo(std::string_view name) {
  if (!IsIn(name) || !current_->loops_) Play(name);
}

void Animator::Enter(const Animation& state, float time, float blend) {
  current_ = &state;
  time_ = time;
  blend_ = blend;
  blended_ = 0;
  nextCall_ = 0;
  settled_ = false;

  std::erase_if(channels_, [](const Channel& channel) { return !channel.object; });
  // Channels of the earlier state stay without keys, so that they can blend back to rest. Those
  // the new state also animates are replaced below.
  for (Channel& channel : channels_) channel.keys = nullptr;
  for (const auto& track : state.tracks_) {
    const auto same = [&](const Channel& c) { return c.object == track.object && c.property == track.property; };
    std::erase_if(channels_, same);
    if (track.object) channels_.push_back({track.object, track.property, &track.keys});
  }
  for (Channel& channel : channels_) channel.from = Read(channel.object->GetPose(), channel.property);
}

// A call may change the state or stop the animator, so each turn of the loop looks afresh.
void Animator::Advance(float seconds) {
  time_ += seconds;
  blended_ += seconds;
  while (Running()) {
    const Animation& state = *current_;
    // The tolerance keeps rounding in the summed frame times from delaying a call or the end by a
    // frame.
    const float reached = time_ + Clock::kTolerance;
    if (nextCall_ < state.calls_.size() && state.calls_[nextCall_].time <= reached) {
      // The index moves on before the call runs. A call that enters another state resets it to 0,
      // and adding one afterwards would skip that state's first call.
      state.calls_[nextCall_++].call();
    } else if (reached < state.length_) {
      return;
    } else if (state.loops_ && state.length_ > 0) {
      // Only one length is taken off per turn, so a long frame still fires the calls of each
      // round: with a length of 1, a time of 2.3 becomes 1.3, then 0.3.
      time_ -= state.length_;
      nextCall_ = 0;
    } else if (!state.next_.empty()) {
      // Writes the final pose first, so that the next state blends from there. Time left over
      // carries on: a length of 0.5 reached at 0.56 starts the next state at 0.06.
      Apply();
      const float beyond = std::exchange(time_, 0) - state.length_;
      Play(state.next_, beyond);
      // Still the same state if the name is unknown or its own. The time is then already reset, so
      // an unknown name is logged once per length, not every frame.
      if (current_ == &state) return;
    } else {
      // A state shorter than its blend goes on being applied until the blend is over.
      settled_ = blended_ >= blend_;
      return;
    }
  }
}

void Animator::Apply() {
  // Halfway through a blend the weight is already 0.75. A blend of 0 gives 1 without dividing.
  const float weight = blended_ < blend_ ? Eased(Ease::Out, blended_ / blend_) : 1;
  for (const Channel& channel : channels_) {
    GameObject* object = channel.object.Get();
    if (!object) continue;
    const Vec2 value = channel.keys ? Sample(*channel.keys, time_) : Read(Pose{}, channel.property);
    Write(*object, channel.property, weight == 1 ? value : glm::mix(channel.from, value, weight));
  }
  // These have now been written at rest and need no more work.
  if (weight == 1) std::erase_if(channels_, [](const Channel& channel) { return !channel.keys; });
  for (const auto& driver : current_->drivers_) driver.apply(Sample(driver.keys, time_));
}

Vec2 Animator::Read(const Pose& pose, Animation::Property property) {
  switch (property) {
    case Animation::Property::Offset: return pose.offset;
    case Animation::Property::Turn: return Vec2(pose.turn);
    case Animation::Property::Scale: return pose.scale;
    case Animation::Property::Opacity: break;
  }
  return Vec2(pose.opacity);
}

void Animator::Write(GameObject& object, Animation::Property property, Vec2 value) {
  // Starts from the present pose, so that properties set by another animator are kept.
  Pose pose = object.GetPose();
  switch (property) {
    case Animation::Property::Offset: pose.offset = value; break;
    case Animation::Property::Turn: pose.turn = value.x; break;
    case Animation::Property::Scale: pose.scale = value; break;
    case Animation::Property::Opacity: pose.opacity = value.x; break;
  }
  object.SetPose(pose);
}
