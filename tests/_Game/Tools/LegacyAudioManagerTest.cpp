/*
 * Plays music, effects and manual sounds through one audio manager and checks, after set stretches
 * of run time, which sources still play, how loud they are and which are gone. Each test advances
 * the frames itself, because fades and removals take effect as frames run. The handles turn false
 * once their source is gone, and the expectations on bare handles test just that.
 */
#include "_Game/Scripts/Tools/LegacyAudioManager.h"

#include "Support/SoundTest.h"

namespace {

class LegacyAudioManagerTest : public SoundTest {
 protected:
  GameObject& object = Scenes::Root().AddChild("Audio");
  OLD::AudioManager& audio = object.Add<OLD::AudioManager>();
};

TEST_F(LegacyAudioManagerTest, MusicFadesOutBeforeTheNextBegins) {
  const AudioClip next{"music/pinball"};
  audio.PlayMusic(kMusic, 1);
  // Asking again for the clip that is already playing starts no second source.
  audio.PlayMusic(kMusic, 1);
  audio.PlayMusic(next, 0.7f);
  // The fade takes about 0.3 s, so 0.15 s in, volume 1 has come down to 0.5.
  RunSeconds(0.15);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_NEAR(played[0].source->volume, 0.5f, 0.01f);

  RunSeconds(0.2);
  EXPECT_EQ(played.back().clip, next);
  EXPECT_EQ(played.back().source->volume, 0.7f);

  audio.StopMusic(true);
  EXPECT_TRUE(audio.IsMusicPlaying());
  RunSeconds(0.35);
  EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(LegacyAudioManagerTest, AnEffectsSourceGoesWhenItEndsIsStoppedOrHasFadedWithItsScene) {
  object.KeepAcrossScenes();
  const auto brief = audio.PlaySound(kEffect, false), stopped = audio.PlaySound(kMusic, false);
  const auto ofScene = audio.PlaySound(kMusic, true), lasting = audio.PlaySound(kMusic, false);
  EXPECT_TRUE(audio.StopSound(stopped));
  RunSeconds(1);
  EXPECT_FALSE(brief || stopped);

  Scenes::Register({"Next", [](GameObject& root) { root.Add<OLD::AudioManager>(); }});
  Scenes::Load("Next");
  RunSeconds(0.2);
  EXPECT_LT(ofScene->volume, 0.5f);
  RunSeconds(0.2);
  EXPECT_FALSE(ofScene);
  EXPECT_EQ(lasting->volume, 1);
  // The kept manager stays and the one that the new scene brings goes.
  EXPECT_THAT(Scenes::FindAll<OLD::AudioManager>(), testing::ElementsAre(&audio));
}

TEST_F(LegacyAudioManagerTest, AManualSourceIsReusedUntilItIsDeleted) {
  const auto manual = audio.PlayManualSound(kEffect, nullptr, 1);
  RunSeconds(1);
  EXPECT_FALSE(audio.IsManualSoundPlaying(manual));
  EXPECT_EQ(audio.PlayManualSound(kEffect, manual, 1), manual);
  EXPECT_TRUE(audio.IsManualSoundPlaying(manual));
  // A source from PlaySound is not a manual one, so it is refused.
  EXPECT_FALSE(audio.PlayManualSound(kEffect, audio.PlaySound(kEffect, false), 1));

  EXPECT_TRUE(audio.DeleteManualAudioSource(manual));
  EXPECT_FALSE(audio.DeleteManualAudioSource(manual));
  RunFrames();
  EXPECT_FALSE(manual);
}

}  // namespace
