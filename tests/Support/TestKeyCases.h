// The keyboard test controls that every game shares, as a table: the side that each key works for, and how often it
// acts while held for a few frames (every frame, or once for the press).
#pragma once

#include <array>

#include "drive/Harness.h"

struct TestKeyCase {
  Key key;
  int player;
  int times;  // in a hold of kTestKeyFrames frames
};

inline constexpr int kTestKeyFrames = 3;
inline constexpr std::array<TestKeyCase, 8> kTestKeyCases{{{Key::Up, 1, kTestKeyFrames},
                                                           {Key::W, 1, kTestKeyFrames},
                                                           {Key::Down, 1, 1},
                                                           {Key::S, 1, 1},
                                                           {Key::Left, 2, kTestKeyFrames},
                                                           {Key::A, 2, kTestKeyFrames},
                                                           {Key::Right, 2, 1},
                                                           {Key::D, 2, 1}}};

// Holds the key for kTestKeyFrames frames, and runs one more in which it is up.
inline void HoldForTestKeyFrames(Harness& app, Key key) {
  InputFeed::SetKey(key, true);
  for (int frame = 0; frame < kTestKeyFrames; ++frame) app.RunFrame();
  InputFeed::SetKey(key, false);
  app.RunFrame();
}
