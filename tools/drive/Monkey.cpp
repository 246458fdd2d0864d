/*
 * Feeds random input to the app for a given time. Each turn of Run() starts a new act if one is
 * due, then Follow() moves the held fingers and releases whatever has run out, and then a frame
 * runs. Acts only record when their finger or key is to be released, so several can overlap. All
 * times are on the harness's clock, and all chances come from one generator, which makes the order
 * of draws part of a run's outcome.
 */
#include "drive/Monkey.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Pointers.h"
#include "drive/Sight.h"

namespace {

constexpr std::int64_t kFirstFinger = 200;
constexpr int kKeyCount = static_cast<int>(Key::Count);

class Monkey {
 public:
  // Mixes the run's seed with the current frame number, so a second monkey started later in the
  // same run gets a different seed.
  explicit Monkey(Harness& app) : app_(app), dice_(Application::Settings().seed * 7919 + Time::Frame()) {}

  void Run(double seconds) {
    for (const double end = Now() + seconds; Now() < end; app_.RunFrame()) {
      if (Now() >= nextAct_) Act();
      Follow();
    }
    // A release time of 0 is already past, so this Follow() lets go of everything, and the last
    // frame lets the app run with it released.
    for (Finger& finger : fingers_) finger.liftAt = 0;
    keysUpAt_.fill(0);
    Follow();
    app_.RunFrame();
  }

 private:
  struct Finger {
    bool down = false;
    Vec2 at{}, velocity{};
    double liftAt = 0;
  };

  double Now() const { return app_.Elapsed(); }

  // Mostly in a flurry, and now and then with a rest that lets timers run out.
  void Act() {
    // The bounds are cumulative: 25% tap a button, 30% tap anywhere, 25% drag, 10% hold, 9% press
    // a key and 1% switch apps.
    const float choice = dice_.Float(0, 1);
    if (choice < 0.25f)
      Touch(SomeButton(), {}, dice_.Float(0, 0.15f));
    else if (choice < 0.55f)
      Touch(Anywhere(), {}, dice_.Float(0, 0.15f));
    else if (choice < 0.80f)
      Touch(Anywhere(), Direction(dice_.Float(0, 360)) * dice_.Float(100, 3000), dice_.Float(0.1f, 0.8f));
    else if (choice < 0.90f)
      Touch(dice_.Chance(0.5f) ? SomeButton() : Anywhere(), {}, dice_.Float(0.5f, 4));
    else if (choice < 0.99f)
      PressKey(dice_.Int(0, kKeyCount));
    else
      SwitchApps();
    nextAct_ = Now() + (dice_.Chance(0.03f) ? dice_.Float(1, 6) : dice_.Float(0, 0.3f));
  }

  Vec2 Anywhere() { return Screen::FromWindowFraction({dice_.Float(0, 1), dice_.Float(0, 1)}); }

  Vec2 SomeButton() {
    auto buttons = VisibleObjects();
    std::erase_if(buttons, [](const Sighting& seen) { return !seen.object->Get<Button>(); });
    return buttons.empty() ? Anywhere() : dice_.Pick(buttons).rect.Center();
  }

  // Looks only at where a finger comes down, not at where a drag takes it.
  static bool LeavesApp(Vec2 point) {
    const PointerTarget* target = Pointers::TargetAt(point);
    return target && target->Object().name == "ConfirmExit";
  }

  // Does nothing when all four fingers are down.
  void Touch(Vec2 at, Vec2 velocity, double seconds) {
    const auto finger = std::ranges::find(fingers_, false, &Finger::down);
    if (finger == fingers_.end() || LeavesApp(at)) return;
    *finger = {true, at, velocity, Now() + seconds};
    InputFeed::FingerDown(DeviceOf(*finger), at);
  }

  void PressKey(int key) {
    InputFeed::SetKey(static_cast<Key>(key), true);
    keysUpAt_[key] = Now() + (dice_.Chance(0.1f) ? dice_.Float(0, 2) : 0);
  }

  void SwitchApps() {
    app_.SetInBackground(true);
    // This wait uses up part of Run()'s time, since RunFrame() counts frames in the background
    // too.
    app_.Wait(dice_.Float(0, 2));
    app_.SetInBackground(false);
  }

  // Moves what is held, and lets go of what is due.
  void Follow() {
    for (Finger& finger : fingers_) {
      if (!finger.down) continue;
      // Clamped so that a fast drag stops at the screen's edge.
      finger.at = glm::clamp(finger.at + finger.velocity * Time::RealDelta(), Vec2{}, Screen::Size());
      InputFeed::FingerMove(DeviceOf(finger), finger.at);
      // Decided after the move, so the finger lifts from its latest position.
      finger.down = Now() < finger.liftAt;
      if (!finger.down) InputFeed::FingerUp(DeviceOf(finger));
    }
    for (int key = 0; key < kKeyCount; ++key) {
      if (Now() >= keysUpAt_[key]) InputFeed::SetKey(static_cast<Key>(key), false);
    }
  }

  // The index in fingers_ gives the device, 200 to 203, so the argument must be the element itself
  // and not a copy.
  std::int64_t DeviceOf(const Finger& finger) const { return kFirstFinger + (&finger - fingers_.data()); }

  Harness& app_;
  Dice dice_;
  std::array<Finger, 4> fingers_;
  std::array<double, kKeyCount> keysUpAt_{};
  double nextAct_ = 0;
};

}  // namespace

void RunMonkey(Harness& app, double seconds) {
  app.SetInBackground(false);
  Monkey(app).Run(seconds);
}
