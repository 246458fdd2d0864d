// The keyboard test controls, which give a side whatever wins its game.
#pragma once

#include "Engine/Input/Input.h"
#include "_Game/Scripts/GameManager/GameManager.h"

// Player 1: Up or W while held, Down or S once. Player 2: Left or A while held, Right or D once. Never after the end.
inline bool TestKeyFor(int player) {
  using Input::Held, Input::Pressed;
  if (Manager().gameEnd) return false;
  if (player == 1) return Held(Key::Up) || Held(Key::W) || Pressed(Key::Down) || Pressed(Key::S);
  return Held(Key::Left) || Held(Key::A) || Pressed(Key::Right) || Pressed(Key::D);
}
