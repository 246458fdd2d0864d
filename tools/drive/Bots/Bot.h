// The base of a capable player. It may read the scene, but it acts only by touches, late and a little off.
#pragma once

#include <deque>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "drive/Sight.h"

// From seeing something unexpected to the finger landing.
inline constexpr float kReactionSeconds = 0.22f;

class Bot : public Component {
 public:
  explicit Bot(int player);

  const int player;

 protected:
  // Runs until the bot is removed or the scene changes.
  virtual Routine Play() = 0;

  // Points are on the screen (see ScreenPointOf). A bot has fingers 0 and 1, and keeps them off while no match runs.
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Lift(int finger = 0);
  Routine Tap(const GameObject* button, int finger = 0);

  static Routine UntilLive();
  // A reaction time, different each time.
  TimedWait React() { return Seconds(kReactionSeconds + std::abs(Error(0.06f))); }
  // Bell-shaped about zero, with that standard deviation.
  float Error(float deviation);

  Dice dice;

 private:
  void OnFirstFrame() final { Start(Play()); }
  void OnDisable() final;
  std::int64_t DeviceOf(int finger) const { return 300 + 10 * player + finger; }
};

// For a bot that steers all the time: shows it what it saw a reaction time ago.
template <class T>
class Perception {
 public:
  // Call it every frame with how things are now.
  T See(T now) {
    seen_.emplace_back(Time::Now(), std::move(now));
    while (seen_.size() > 1 && seen_[1].first <= Time::Now() - kReactionSeconds) seen_.pop_front();
    return seen_.front().second;
  }

 private:
  std::deque<std::pair<double, T>> seen_;
};
