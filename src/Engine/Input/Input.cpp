/*
 * Reports from the window change State between frames, and BeginFrame turns them into the touches,
 * keys and wheel that stay fixed for the whole frame; the pointer alone moves at once. A finger
 * stays listed until a frame has shown its end, so a quick tap is spread over two frames.
 */
#include "Engine/Input/Input.h"

#include <bitset>
#include <utility>
#include <vector>

#include "Engine/Core/PerRun.h"

namespace {

using Keys = std::bitset<static_cast<int>(Key::Count)>;

// `ending` is set as soon as the finger lifts, while `seen` is the touch last shown to the game,
// unset until a first frame has shown it.
struct Finger {
  std::int64_t device;
  Vec2 landed, latest;
  std::optional<TouchPhase> ending;
  std::optional<Touch> seen;
};

struct State {
  std::vector<Finger> fingers;
  std::vector<Touch> touches;
  Vec2 pointer{};
  float wheel = 0, wheelSinceFrame = 0;
  Keys down, downSinceFrame, held, pressed;
  bool multiTouch = true;

  // A device may also have older entries whose end is yet to be shown; these are passed over.
  Finger* FindDown(std::int64_t device) {
    const auto found = std::ranges::find_if(fingers, [&](const Finger& f) { return f.device == device && !f.ending; });
    return found == fingers.end() ? nullptr : &*found;
  }

  // With 0 and 2 in use this gives 1.
  int FreeFingerId() const {
    int id = 0;
    while (std::ranges::any_of(fingers, [&](const Finger& f) { return f.seen && f.seen->fingerId == id; })) ++id;
    return id;
  }

  Touch NextTouch(const Finger& finger) const {
    // Whatever else has happened since, the first touch is where the finger landed. One that lands
    // at x = 10, slides to 14 and lifts before the frame shows Began at 10, then Ended at 14 with
    // a delta of 4.
    if (!finger.seen) return {FreeFingerId(), TouchPhase::Began, finger.landed};
    const Vec2 delta = finger.latest - finger.seen->position;
    const TouchPhase motion = delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    return {finger.seen->fingerId, finger.ending.value_or(motion), finger.latest, delta};
  }
};

}  // namespace

namespace Input {

std::span<const Touch> Touches() { return PerRun<State>().touches; }

std::optional<Touch> FindTouch(int fingerId) {
  const auto touches = Touches();
  const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return found == touches.end() ? std::nullopt : std::optional(*found);
}

Vec2 PointerPosition() { return PerRun<State>().pointer; }
float Wheel() { return PerRun<State>().wheel; }
bool Held(Key key) { return PerRun<State>().held[static_cast<int>(key)]; }
bool Pressed(Key key) { return PerRun<State>().pressed[static_cast<int>(key)]; }
void SetMultiTouch(bool enabled) { PerRun<State>().multiTouch = enabled; }

}  // namespace Input

namespace InputFeed {

void FingerDown(std::int64_t device, Vec2 position) {
  // Ends a finger whose release was never reported, so that a device has at most one that is down.
  FingerUp(device);
  auto& state = PerRun<State>();
  if (!state.multiTouch && std::ranges::any_of(state.fingers, [](const Finger& f) { return !f.ending; })) return;
  state.pointer = position;
  state.fingers.push_back({device, position, position});
}

void FingerMove(std::int64_t device, Vec2 position) {
  auto& state = PerRun<State>();
  state.pointer = position;
  if (Finger* finger = state.FindDown(device)) finger->latest = position;
}

void FingerUp(std::int64_t device) {
  if (Finger* finger = PerRun<State>().FindDown(device)) finger->ending = TouchPhase::Ended;
}

void TurnWheel(float notches) { PerRun<State>().wheelSinceFrame += notches; }

void SetKey(Key key, bool down) {
  auto& state = PerRun<State>();
  const int index = static_cast<int>(key);
  // Remembered apart from `down`, so that a release before the next frame does not lose the press.
  if (down && !state.down[index]) state.downSinceFrame.set(index);
  state.down[index] = down;
}

void CancelAll() {
  auto& state = PerRun<State>();
  // The game never saw these begin, so it is owed no end.
  std::erase_if(state.fingers, [](const Finger& finger) { return !finger.seen; });
  for (Finger& finger : state.fingers) finger.ending = TouchPhase::Cancelled;
  state.down = state.downSinceFrame = {};
}

void BeginFrame() {
  auto& state = PerRun<State>();
  // Done before new touches are numbered, so that the numbers of finished ones are free again.
  std::erase_if(state.fingers, [](const Finger& finger) { return finger.seen && finger.seen->Over(); });
  state.touches.clear();
  for (Finger& finger : state.fingers) {
    // Stored at once, because FreeFingerId reads it: two fingers landing in the same frame get
    // different numbers.
    finger.seen = state.NextTouch(finger);
    state.touches.push_back(*finger.seen);
  }

  state.wheel = std::exchange(state.wheelSinceFrame, 0);
  state.pressed = std::exchange(state.downSinceFrame, {});
  // A key pressed and released between two frames is still held for this one.
  state.held = state.down | state.pressed;
}

}  // namespace InputFeed
