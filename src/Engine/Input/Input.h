// The fingers and keys of this frame. The mouse is one more finger.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Engine/Core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// Every touch is seen to begin in one frame and to end in a later one, however short it was.
struct Touch {
  int fingerId = 0;  // the lowest number free when it began
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};  // on the screen, in reference pixels
  Vec2 delta{};     // since the last frame

  bool Over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class Key { Escape, Up, Down, Left, Right, W, A, S, D, R, Space, Return, Count };

namespace Input {

// Oldest first.
std::span<const Touch> Touches();
std::optional<Touch> FindTouch(int fingerId);

// Where the mouse or a finger was last seen, and the notches that the wheel turned there (up is positive).
Vec2 PointerPosition();
float Wheel();

bool Held(Key key);
bool Pressed(Key key);  // went down in this frame

// When off, a finger that lands while another is down is ignored.
void SetMultiTouch(bool enabled);

}  // namespace Input

// What the window or a script reports. It is seen by the next frame. `device` is any number that tells fingers apart.
namespace InputFeed {

void FingerDown(std::int64_t device, Vec2 position);
void FingerMove(std::int64_t device, Vec2 position);
void FingerUp(std::int64_t device);
void TurnWheel(float notches);
void SetKey(Key key, bool down);

// For the Runtime.
void CancelAll();
void BeginFrame();

}  // namespace InputFeed
