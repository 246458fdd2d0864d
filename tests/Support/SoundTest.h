// The fixture for tests that listen: to the mixed output, or to which clips are started.
#pragma once

#include "Engine/Audio/Audio.h"
#include "Support/EngineTest.h"

class SoundTest : public EngineTest {
 protected:
  static constexpr float kAudible = 0.01f;

  const AudioClip kEffect{"ui/click"};
  const AudioClip kMusic{"music/menu"};

  SoundTest() {
    Audio::OnPlay().Add(*this, [this](const PlayedSound& sound) { played.push_back(sound); });
  }

  // Runs frames of that length, and gives what the loopback device put out meanwhile.
  std::vector<float> Listen(double seconds, double frame = kFrame) {
    Audio::UseLoopback();
    std::vector<float> heard;
    for (long i = std::lround(seconds / frame); i > 0; --i) {
      runtime->RunFrame(frame);
      std::ranges::copy(Audio::Render(frame), std::back_inserter(heard));
    }
    return heard;
  }

  static float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  // The peak of the next second, once the short fade that follows a change of volume is over.
  float Level() {
    Listen(2 * kFrame);
    return Peak(Listen(1));
  }

  std::vector<PlayedSound> played;
};
