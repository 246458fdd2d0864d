/*
 * Opens sound files that are not what they seem: real music with a rewritten header, and a pipe. A
 * refused file has length zero and gives no samples, while an accepted one reports the rate and
 * length it claims. Each claim is written over the same temporary path and then opened afresh.
 */
#include "Engine/Audio/SoundFile.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>

#include "Engine/Storage/Assets.h"
#include "Engine/Storage/TempFolder.h"
#include "Support/Pipes.h"
#include "Support/Spoilt.h"

namespace {

constexpr std::uint32_t kLargestRate = INT32_MAX;
// About 4.3 billion frames, yet only two seconds at that rate, so a limit on the length alone
// would let them through.
constexpr std::uint64_t kTwoSecondsAtLargestRate = std::uint64_t{kLargestRate} * 2, kEndless = std::uint64_t{1} << 50;

struct Claim {
  const char* what;
  std::uint32_t rate;
  int channels;
  std::uint64_t frames;  // 0 for the file's own
  bool playable;
};

// A header is believed only as far as a device can play what it claims: what is decoded is sized by it.
TEST(SoundFile, AHeaderThatClaimsARateOrChannelsThatNoDevicePlaysIsRefused) {
  const Claim claims[] = {
      {"a short effect at the largest rate", kLargestRate, 1, kTwoSecondsAtLargestRate, false},
      {"endless at the largest rate", kLargestRate, 1, kEndless, false},
      {"just below the lowest rate", 7999, 1, 0, false},
      {"the lowest rate", 8000, 1, 0, true},
      {"the highest rate", 192000, 1, 0, true},
      {"just above the highest rate", 192001, 1, 0, false},
      {"the most channels", 44100, 8, 0, true},
      {"a channel too many", 44100, 9, 0, false},
      {"endless at an honest rate", 44100, 1, kEndless, true},
  };
  const AudioClip original{"ui/menu-intro"};
  const std::string music = Assets::Read("audio/" + original.name + ".ogg").value();
  // In frames, since a changed rate keeps the frames and stretches the time: at 8000 the same
  // music lasts about 5.5 times as long.
  const double originalFrames = SoundFile(original).Length() * 44100.0;
  const TempFolder folder;
  for (const Claim& claim : claims) {
    const auto path = folder.Path() / "claim.ogg";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is opened for reading.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << Spoilt::OggClaiming(music, claim.rate, claim.channels, claim.frames);
    SoundFile file(path);
    if (!claim.playable) {
      EXPECT_EQ(file.Length(), 0) << claim.what << " is refused";
      EXPECT_TRUE(file.Read(1000).values.empty()) << claim.what << " gives nothing";
      continue;
    }
    const double length = (claim.frames ? static_cast<double>(claim.frames) : originalFrames) / claim.rate;
    EXPECT_NEAR(file.Length(), length, length * 1e-5) << claim.what;
    EXPECT_EQ(file.Rate(), static_cast<int>(claim.rate)) << claim.what;
    // Two values come back for each frame, whether the header claims one channel or eight.
    EXPECT_EQ(file.Read(1000).values.size(), 2000u) << claim.what << " plays";
  }
}

// The decoder opens the file itself: a pipe in a sound's place is no sound, and is never waited on.
TEST(SoundFile, APipeInItsPlaceIsNoSoundAndIsNeverWaitedOn) {
  const TempFolder folder;
  const auto pipe = folder.Path() / "pipe.ogg";
  // Nothing ever opens the other end, so a plain blocking open for reading would hang here.
  mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
  // Starts at -1, so that the zero below can only come from a sound that was really asked for its
  // length.
  float length = -1;
  EXPECT_TRUE(OverAtOnce(pipe, [&] { length = SoundFile(pipe).Length(); })) << "opening the sound waits on a pipe";
  EXPECT_EQ(length, 0);
}

}  // namespace
