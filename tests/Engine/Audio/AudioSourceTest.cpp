/*
 * Plays clips through one source and judges the samples that come out, by level, peak or distance
 * from the decoded file. Play sets the clip and loop before it starts the source, and the tests
 * then listen, pause, mute or destroy it.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/SoundFile.h"
#include "Engine/Core/Time.h"
#include "Support/SoundTest.h"

namespace {

class AudioSourceTest : public SoundTest {
 protected:
  void Play(const AudioClip& clip, bool loop) {
    source.clip = clip;
    source.loop = loop;
    source.Play();
  }

  // How far what was heard strays from the clip's own samples, played round and round.
  static float LargestError(const std::vector<float>& heard, const AudioClip& clip) {
    constexpr std::size_t kFadeIn = 512;
    SoundFile file(clip);
    // Asks for a second more than the clip lasts, so that the whole of it is read and the modulo
    // below wraps exactly at its join.
    const auto original = file.Read(static_cast<std::size_t>((clip.Length() + 1) * file.Rate())).values;
    float error = 0;
    for (std::size_t i = kFadeIn; i < heard.size(); ++i) {
      error = std::max(error, std::abs(heard[i] - original[i % original.size()] / 32768.f));
    }
    return error;
  }

  double SecondsUntilSilent(bool onDevice) {
    // Gives up after 60 seconds of real time, so a source that never stops fails the test instead
    // of hanging it.
    const double start = Time::RealNow();
    while (source.IsPlaying() && Time::RealNow() < start + 60) onDevice ? (void)Listen(kFrame) : RunFrames();
    return Time::RealNow() - start;
  }

  AudioSource& source = Scenes::Root().AddChild("Source").Add<AudioSource>();
};

TEST_F(AudioSourceTest, LoopsComeOutSampleForSampleAcrossTheJoinAndLongFrames) {
  for (const AudioClip& clip : {kMusic, kEffect}) {
    Play(clip, true);
    // Two seconds more than the clip's length carry the sound past the join.
    EXPECT_LT(LargestError(Listen(clip.Length() + 2, 0.2), clip), 0.001f) << clip.name;
  }
}

TEST_F(AudioSourceTest, MusicGoesOnAfterAFrameThatOutlastsWhatWasDecoded) {
  Play(kMusic, true);
  Listen(3, 3);
  EXPECT_GT(Level(), kAudible);
}

TEST_F(AudioSourceTest, ClipsLastTheirLengthOverThePitchWithOrWithoutADevice) {
  // With game time stopped the clips must still end, and at double pitch they take half their
  // length.
  Time::SetScale(0);
  source.pitch = 2;
  for (const bool onDevice : {false, true}) {
    for (const AudioClip& clip : {kMusic, AudioClip{"ui/menu-intro"}}) {
      Play(clip, false);
      EXPECT_NEAR(SecondsUntilSilent(onDevice), clip.Length() / 2, 3 * kFrame) << clip.name;
    }
  }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAFloodOfThemSparesTheSourcesOwnClip) {
  // At a quarter of the volume two copies stay far from the limit, so their peaks can add up to
  // exactly twice one.
  source.PlayOneShot(kEffect, 0.25f);
  const float one = Peak(Listen(1));
  source.PlayOneShot(kEffect, 0.25f);
  source.PlayOneShot(kEffect, 0.25f);
  EXPECT_GT(one, kAudible);
  EXPECT_NEAR(Peak(Listen(1)), 2 * one, 0.001f);

  Play(kMusic, true);
  for (int i = 0; i < 1000; ++i) source.PlayOneShot(kEffect);
  Listen(1);
  EXPECT_GT(Level(), kAudible);
}

TEST_F(AudioSourceTest, ThePauseHoldsSoundsWhereTheyAreAndThoseStartedMeanwhile) {
  Play(kMusic, true);
  std::vector<float> heard = Listen(1);
  Audio::SetPaused(true);
  EXPECT_EQ(Peak(Listen(2)), 0);
  Audio::SetPaused(false);
  // One second from before the pause and two from after it are joined and compared as one stretch.
  // A skipped part or a fresh fade-in at the seam would show as an error.
  std::ranges::copy(Listen(2), std::back_inserter(heard));
  EXPECT_LT(LargestError(heard, kMusic), 0.001f);

  source.Stop();
  Audio::SetPaused(true);
  // Started during the pause, it must be silent until the pause ends and be heard then.
  source.PlayOneShot(kEffect);
  EXPECT_EQ(Peak(Listen(1)), 0);
  Audio::SetPaused(false);
  EXPECT_GT(Peak(Listen(1)), kAudible);
}

TEST_F(AudioSourceTest, MutedDisabledOrDestroyedItIsSilent) {
  Play(kMusic, true);
  source.mute = true;
  EXPECT_EQ(Level(), 0);
  source.mute = false;
  EXPECT_GT(Level(), kAudible);

  source.SetEnabled(false);
  // A Play on a disabled source is dropped, not kept until it is enabled again.
  source.Play();
  source.SetEnabled(true);
  EXPECT_EQ(Level(), 0);

  source.Play();
  // `source` dangles once the object is gone, so this comes last.
  source.Object().Destroy();
  EXPECT_EQ(Level(), 0);
}

TEST_F(AudioSourceTest, AMissingClipIsOneErrorAndNoClipIsNone) {
  // The empty clip adds no error, and the missing one adds a single error although it is played
  // twice.
  for (const AudioClip& clip : {AudioClip{}, AudioClip{"nothing"}, AudioClip{"nothing"}}) Play(clip, true);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_TRUE(Logged("audio/nothing.ogg"));
}

}  // namespace
