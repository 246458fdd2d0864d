// The keyboard test controls that every game shares, as a table: the side that each key works for, and how often it
// acts while held for a few frames (every frame, or once for the press).
#pragma once

#include <array>

#include "drive/Harness.h"

struct TestKeyCase {
  Key key;
  const char* name;  // and what it is read as
  int player;
  int times;  // in a hold of kTestKeyFrames frames
};

inline constexpr int kTestKeyFrames = 3;
inline constexpr std::array<TestKeyCase, 8> kTestKeyCases{{{Key::Up, "Up, while held", 1, kTestKeyFrames},
                                                           {Key::W, "W, while held", 1, kTestKeyFrames},
                                                           {Key::Down, "Down, once a press", 1, 1},
                                                           {Key::S, "S, once a press", 1, 1},
                                                           {Key::Left, "Left, while held", 2, kTestKeyFrames},
                                                           {Key::A, "A, while held", 2, kTestKeyFrames},
                                                           {Key::Right, "Right, once a press", 2, 1},
                                                           {Key::D, "D, once a press", 2, 1}}};

// Holds the key for kTestKeyFrames frames, and runs one more in which it is up.
inline void HoldForTestKeyFrames(Harness& app, Key key) {
  InputFeed::SetKey(key, true);
  for (int frame = 0; frame < kTestKeyFrames; ++frame) app.RunFrame();
  InputFeed::SetKey(key, false);
  app.RunFrame();
}
