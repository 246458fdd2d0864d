// The window's own loop, with no display: what it makes of the system's events and of the wall clock. Events come
// from the system's queue as the desktop's would, some of them from another thread while the loop sleeps.
#include "Engine/Host/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <thread>

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/Window.h"
#include "Engine/Input/Input.h"
#include "Support/EngineTest.h"
#include "Support/GraphicsDriver.h"

namespace {

using WallClock = std::chrono::steady_clock;

double Seconds(WallClock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void Push(SDL_Event event) { SDL_PushEvent(&event); }

SDL_Event WindowEvent(SDL_WindowEventID kind) {
  SDL_Event event{.type = SDL_WINDOWEVENT};
  event.window.event = kind;
  return event;
}

// What a script can tell at one moment.
struct Sight {
  double real, game, realDelta;
  WallClock::time_point wall;
  bool screenSaverAllowed;
};

Sight Look() {
  return {Time::RealNow(), Time::Now(), Time::RealDelta(), WallClock::now(), SDL_IsScreenSaverEnabled() == SDL_TRUE};
}

// Sees every frame and app switch, and asks to quit as the system does once `done` holds.
struct Watcher : Component {
  static constexpr int kFramesToQuit = 30;

  void OnAppFocus(bool hasFocus) override { (hasFocus ? back : left) = Look(); }

  void OnFrame() override {
    frames.push_back(Look());
    if (onFrame) onFrame(*this);
    if (quitAsked && ++framesSinceQuit > kFramesToQuit) {
      quitIgnored = true;
      Application::Quit();
    }
    if (!quitAsked && done(*this)) {
      quitAsked = true;
      framesAtQuit = frames.size();
      Push({.type = SDL_QUIT});
    }
  }

  std::function<void(Watcher&)> onFrame;
  std::function<bool(const Watcher&)> done;
  std::vector<Sight> frames;
  std::optional<Sight> left, back;
  bool quitAsked = false, quitIgnored = false;
  std::size_t framesAtQuit = 0;
  int framesSinceQuit = 0;
};

// Waits that a stop cuts short, so that a loop that ends early is not kept waiting for.
void SleepFor(std::stop_token stop, double seconds) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, std::chrono::duration<double>(seconds), [] { return false; });
}

struct MainLoop : EngineTest {
  // Past this, the system asks the loop to quit, in case it never returns from the background.
  static constexpr double kGiveUp = 5;

  // A new run and window for each case.
  Watcher& Open() {
    window.reset();
    Relaunch();
    window.emplace(WindowOptions{.size = glm::ivec2{108, 192}, .offscreen = true});
    return *Build([](GameObject& object) { object.Add<Watcher>(); }).Get<Watcher>();
  }

  void Run(Watcher& watcher) {
    RunMainLoop(*runtime, *window);
    EXPECT_FALSE(watcher.quitIgnored) << "the system's request to quit did not end the loop";
  }

  DriverAllocationsUncounted uncounted;
  std::optional<Window> window;
};

// A phone's app switch: focus lost, time passes, focus back. Real time moves on by the time away, game time does not,
// and the frame back is only as long as itself. The screen may sleep while the app is away, and not while it is back.
TEST_F(MainLoop, TimeAwayCountsInRealTimeAloneAndTheScreenSleepsMeanwhile) {
  // The slack allows for a busy machine between the loop's reading of the clock and the script's; a loop that left
  // the time away out would be off by all of it.
  constexpr double kAway = 0.4, kSlack = 0.15;
  const std::pair<const char*, SDL_WindowEventID> leavings[] = {
      {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST},
      {"minimised", SDL_WINDOWEVENT_MINIMIZED},
  };
  for (const auto& [name, leaving] : leavings) {
    Watcher& watcher = Open();
    Device::Current().keepScreenAwake = true;
    std::jthread system;
    watcher.onFrame = [&, leaving](Watcher& watcher) {
      if (watcher.frames.size() != 1) return;
      Push(WindowEvent(leaving));
      system = std::jthread([](std::stop_token stop) {
        SleepFor(stop, kAway);
        Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        SleepFor(stop, kGiveUp);
        if (!stop.stop_requested()) Push({.type = SDL_QUIT});
      });
    };
    watcher.done = [](const Watcher& watcher) { return watcher.back.has_value(); };
    Run(watcher);
    system = {};

    if (!watcher.left || !watcher.back) {
      ADD_FAILURE() << name
                    << (watcher.left ? ": the loop never came back from the background" : ": the app never left");
      continue;
    }
    const Sight &before = watcher.frames.front(), &back = *watcher.back;
    const Sight& frameBack = watcher.frames.at(watcher.framesAtQuit - 1);
    const double away = Seconds(back.wall - before.wall);
    EXPECT_NEAR(back.real - before.real, away, kSlack) << name << ": real time did not count the time away";
    EXPECT_EQ(back.game, watcher.left->game) << name << ": game time moved while the app was away";
    EXPECT_LT(frameBack.realDelta, away / 2) << name << ": the frame back counted the time away as its own";
    EXPECT_TRUE(back.screenSaverAllowed) << name << ": the screen was kept awake while the app was away";
    EXPECT_FALSE(frameBack.screenSaverAllowed) << name << ": the screen was let sleep on the way back";
  }
}

// The loop sleeps out what is left of each frame, so that the frames come at the rate that scripts ask for, and
// each frame lasts as long as the wall clock says.
TEST_F(MainLoop, FramesComeNoFasterThanTheTargetRateAndLastWhatTheWallClockSays) {
  constexpr int kRate = 30, kIntervals = 8;
  constexpr double kSlowestPacing = 0.95, kSlack = 0.06;  // a fixed 1/60 s frame would be off by 0.13 s
  Watcher& watcher = Open();
  Application::SetTargetFrameRate(kRate);
  watcher.done = [](const Watcher& watcher) { return watcher.frames.size() > kIntervals; };
  Run(watcher);

  const Sight &first = watcher.frames.at(0), &last = watcher.frames.at(kIntervals);
  const double wall = Seconds(last.wall - first.wall);
  EXPECT_GE(wall, kIntervals * kSlowestPacing / kRate) << "frames came faster than the target rate";
  EXPECT_NEAR(last.real - first.real, wall, kSlack) << "the frames' lengths are not the wall clock's";
}

SDL_Event Finger(Uint32 type, Vec2 fromTopLeft) {
  SDL_Event event{.type = type};
  event.tfinger = {.type = type, .fingerId = 7, .x = fromTopLeft.x, .y = fromTopLeft.y};
  return event;
}

SDL_Event Click(Uint32 type, glm::ivec2 pixel) {
  SDL_Event event{.type = type};
  const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = pixel.x, .y = pixel.y};
  return event;
}

// A finger, the mouse, the wheel and the phone's back key, each as the system reports it, are seen by the next frame
// as drive's commands give them: touches from the bottom left and ended when let go, wheel notches up as positive,
// the back key as Escape. The system's warning of low memory reaches scripts too.
TEST_F(MainLoop, TouchesClicksKeysAndWarningsReachScripts) {
  constexpr glm::ivec2 kPixel{81, 144};  // of 108x192, from the top left
  Watcher& watcher = Open();
  int warnings = 0;
  Device::Current().onLowMemory.Add(watcher, [&warnings] { ++warnings; });
  Push({.type = SDL_APP_LOWMEMORY});
  Push(Finger(SDL_FINGERDOWN, {0.25f, 0.25f}));
  Push(Click(SDL_MOUSEBUTTONDOWN, kPixel));
  SDL_Event wheel{.type = SDL_MOUSEWHEEL};
  wheel.wheel = {.type = SDL_MOUSEWHEEL, .y = 2, .preciseY = 2};
  Push(wheel);
  SDL_Event back{.type = SDL_KEYDOWN};
  back.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_AC_BACK}};
  Push(back);

  std::vector<Vec2> touched;
  bool escape = false, letGo = false;
  float notches = 0;
  watcher.onFrame = [&](const Watcher& watcher) {
    if (watcher.frames.size() == 2) letGo = std::ranges::all_of(Input::Touches(), &Touch::Over);
    if (watcher.frames.size() != 1) return;
    for (const Touch& touch : Input::Touches()) touched.push_back(touch.position);
    escape = Input::Pressed(Key::Escape);
    notches = Input::Wheel();
    Push(Finger(SDL_FINGERUP, {0.25f, 0.25f}));
    Push(Click(SDL_MOUSEBUTTONUP, kPixel));
  };
  watcher.done = [](const Watcher& watcher) { return watcher.frames.size() == 2; };
  Run(watcher);

  EXPECT_THAT(touched, testing::ElementsAre(Screen::FromWindowFraction({0.25f, 0.75f}),
                                            Screen::FromWindowFraction({0.75f, 0.25f})))
      << "a finger or the mouse landed elsewhere than where drive would put it";
  EXPECT_TRUE(letGo) << "a finger or the mouse that was let go is still down";
  EXPECT_EQ(notches, 2) << "the wheel turned the other way or not at all";
  EXPECT_TRUE(escape) << "the phone's back key was not seen as Escape";
  EXPECT_EQ(warnings, 1) << "the system's warning of low memory did not reach scripts";
}

// The desktop may resize the window at any moment, and the screen that scripts see follows it from the next frame.
TEST_F(MainLoop, AResizedWindowIsMeasuredAgain) {
  constexpr glm::ivec2 kWider{216, 192};
  Watcher& watcher = Open();
  watcher.onFrame = [&](const Watcher& watcher) {
    // The only window, and the first since the video started.
    if (watcher.frames.size() == 1) SDL_SetWindowSize(SDL_GetWindowFromID(1), kWider.x, kWider.y);
  };
  watcher.done = [&](const Watcher& watcher) { return watcher.frames.size() > 1; };
  Run(watcher);
  EXPECT_EQ(Screen::WindowSize(), Vec2(kWider)) << "the screen kept the size that the window had before";
}

}  // namespace
