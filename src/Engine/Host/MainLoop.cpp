/*
 * Each turn of the loop handles the events that are waiting, then runs a frame or, in the
 * background, waits for another event. Fingers, keys and the wheel go to InputFeed before the
 * frame that is to see them, while window events switch the runtime between front and background
 * or have the window measured again. Both branches hand wall time over through one Timekeeper, and
 * a frame calls back into Show at its drawing point.
 */
#include "Engine/Host/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <set>
#include <string_view>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/Runtime.h"
#include "Engine/Host/Timekeeper.h"
#include "Engine/Host/Window.h"
#include "Engine/Input/Input.h"

namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Shares the number space of SDL's finger ids, so it must differ from those of real touches.
constexpr std::int64_t kMouseFinger = -1;

// A display that paces the frames gets there first; the sleep is for those that do not.
constexpr double kPacingSlack = 0.98;

// How often, in milliseconds, the background looks for events where it cannot wait for them.
constexpr Uint32 kIdleLook = 250;

// By their place on the keyboard, whatever its layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_R, Key::R},           {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
};

void FeedKey(const SDL_KeyboardEvent& event) {
  for (const auto& [scancode, key] : kKeys) {
    // Without the check for repeats, a key still held down after CancelAll has cleared it would
    // count as a new press.
    if (scancode == event.keysym.scancode && !event.repeat) InputFeed::SetKey(key, event.state == SDL_PRESSED);
  }
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
  // SDL measures y from the top and Screen from the bottom, so 0.25 becomes 0.75.
  const Vec2 position = Screen::FromWindowFraction({event.x, 1 - event.y});
  if (event.type == SDL_FINGERDOWN) InputFeed::FingerDown(event.fingerId, position);
  // Must come before FingerUp, which takes no position: once a finger is ending, FindDown passes
  // it over and its last place would be lost.
  InputFeed::FingerMove(event.fingerId, position);
  if (event.type == SDL_FINGERUP) InputFeed::FingerUp(event.fingerId);
}

void KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

// The clock's starting point is arbitrary, so only differences between these values mean anything.
double Seconds(WallClock::time_point time) { return Duration(time.time_since_epoch()).count(); }

class Loop {
 public:
  Loop(Runtime& runtime, Window& window) : runtime_(runtime), window_(window) {}

  void Run() {
    while (!Application::QuitRequested()) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) Handle(event);
      KeepScreenAwake(Device::Current().keepScreenAwake && !runtime_.InBackground());
      runtime_.InBackground() ? SleepUntilEvent() : RunFrame();
    }
  }

 private:
  void RunFrame() {
    const auto now = WallClock::now();
    timekeeper_.Advance(Seconds(now), [this] { Show(); });
    // Counted from the start of the frame, so the work done is part of the wait: at 60 frames a
    // second it ends 16.3 ms after `now`, just short of the full 16.7. A frame that took longer
    // does not sleep.
    std::this_thread::sleep_until(now + Duration(kPacingSlack / Application::TargetFrameRate()));
  }

  // Time in the background is no part of any frame, but real time counts it.
  void SleepUntilEvent() {
    // A quit handled earlier in this turn must not be followed by a wait for an event that may
    // never come. Given no event to fill, SDL_WaitEvent leaves what it finds in the queue for Run
    // to handle.
    if (!Application::QuitRequested()) waitsForEvents_ ? void(SDL_WaitEvent(nullptr)) : SDL_Delay(kIdleLook);
    // Comes before the event that ended the wait is handled, so the runtime is still in the
    // background and the wait counts as time away, not as one long frame.
    timekeeper_.Advance(Seconds(WallClock::now()));
  }

  void Show() {
    window_.Draw();
    window_.Present();
  }

  Vec2 ScreenPoint(int x, int y) const { return Screen::FromWindowFraction(window_.FractionAt(x, y)); }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return Application::Quit();
      case SDL_APP_LOWMEMORY: return Device::Current().onLowMemory.Raise();
      case SDL_WINDOWEVENT: return Handle(event.window);
      case SDL_KEYDOWN:
      case SDL_KEYUP: return FeedKey(event.key);
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: return FeedFinger(event.tfinger);
      // With no button down there is no such finger, and only the pointer moves.
      case SDL_MOUSEMOTION: return InputFeed::FingerMove(kMouseFinger, ScreenPoint(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return Handle(event.button);
    }
  }

  void Handle(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_RELEASED) return InputFeed::FingerUp(kMouseFinger);
    InputFeed::FingerDown(kMouseFinger, ScreenPoint(event.x, event.y));
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      // Losing the focus and being minimised may both be reported for one switch; the runtime
      // ignores the second.
      case SDL_WINDOWEVENT_MINIMIZED: return runtime_.SetInBackground(true);
      case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime_.SetInBackground(false);
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED: return window_.Measure();
      case SDL_WINDOWEVENT_EXPOSED:
        // No frame runs in the background to repaint an uncovered window; in front the next frame
        // does it.
        if (runtime_.InBackground()) Show();
    }
  }

  Runtime& runtime_;
  Window& window_;
  // Built from runtime_, so it must stay declared after it.
  Timekeeper timekeeper_{runtime_, Seconds(WallClock::now())};
  // Drivers with no display cannot block for an event: SDL would look for one every millisecond instead.
  bool waitsForEvents_ = !std::set<std::string_view>{"offscreen", "dummy"}.contains(SDL_GetCurrentVideoDriver());
};

}  // namespace

void RunMainLoop(Runtime& runtime, Window& window) { Loop(runtime, window).Run(); }

void OpenInBrowser(const std::string& url) {
  // A failure is only logged, and the caller is not told.
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("[Application.OpenUrl] Cannot open '{}': {}", url, SDL_GetError());
}
