/*
 * Runs a real audio manager in a built scene and judges it by the level that is heard, the list of
 * sounds that were started and the stored preferences. Launch hands the fixture's library to the
 * manager as it builds it, so a test that needs other assets changes the library first. Relaunch
 * ends one run before the next, and the preferences outlive it, which is how a stored choice is
 * told from one held in memory.
 */
#include "Orvane/Audio/AudioManager.h"

#include "Engine/Storage/Preferences.h"
#include "Orvane/Audio/AnimatorSound.h"
#include "Orvane/Audio/AudioManagerTemplate.h"
#include "Orvane/Audio/MuteAudioSource.h"
#include "Orvane/Audio/OnClickAudioClip.h"
#include "Orvane/Audio/OnClickSound.h"
#include "Orvane/Audio/ToggleAudioChannelButton.h"
#include "Support/SoundTest.h"

namespace Orvane {
namespace {

class AudioManagerTest : public SoundTest {
 protected:
  AudioManager& Launch() {
    Build([this](GameObject& object) { BuildAudioManager(object, library); });
    RunFrames();
    return *AudioManager::Instance();
  }

  // audioEnabled must be off in the background whatever the player chose, so the value to come
  // back to has to be kept apart from it.
  void SwitchAwayAndBack() {
    runtime->SetInBackground(true);
    EXPECT_FALSE(AudioManager::Instance()->audioEnabled());
    runtime->SetInBackground(false);
  }

  // Only "varied" has a pitch range, which sends it to the pitched pool; "empty" has no clip and
  // serves the test of bad requests.
  std::vector<AudioAsset> library{{"plain", kEffect, {.volume = 0.5f}},
                                  {"varied", kEffect, {.pitchRange = {1.1f, 1.3f}}},
                                  {"tune", kMusic, {.volume = 0.8f}},
                                  {"empty"}};
};

TEST_F(AudioManagerTest, EachSwitchSilencesItsOwnChannelAndTheGeneralOneBoth) {
  AudioManager& audio = Launch();
  // Stops the music and lets a tenth of a second pass after measuring, so that a track doesn't
  // sound on into the next check.
  const auto isHeard = [&](auto play) {
    play();
    const float peak = Peak(Listen(1));
    audio.StopMusic();
    Listen(0.1);
    return peak > 0;
  };
  using enum AudioChannelType;
  // With general off, both comparisons are false and nothing may be heard; with SFX off, only the
  // two music calls are. PlayMusicOneShot follows the music switch even when given an effect clip.
  for (const AudioChannelType off : {general, SFX, music}) {
    audio.ToggleChannel(off);
    EXPECT_EQ(isHeard([&] { audio.PlaySound(kEffect); }), off == music);
    EXPECT_EQ(isHeard([&] { audio.PlaySound("plain"); }), off == music);
    EXPECT_EQ(isHeard([&] { audio.PlayMusic(kMusic); }), off == SFX);
    EXPECT_EQ(isHeard([&] { audio.PlayMusicOneShot(kEffect); }), off == SFX);
    audio.ToggleChannel(off);
  }
  EXPECT_FALSE(Scenes::FindByName("MusicOneShot"));
}

TEST_F(AudioManagerTest, MusicStartedWhileItsChannelIsOffIsHeardOnceItIsOn) {
  Launch().ToggleMusic();
  // The relaunch makes the second manager take the off state from the preferences.
  Relaunch();
  AudioManager& audio = Launch();
  audio.PlayMusic("tune");
  EXPECT_EQ(Level(), 0);
  EXPECT_TRUE(audio.ToggleMusic());
  EXPECT_GT(Level(), kAudible);

  audio.ToggleMusic();
  EXPECT_EQ(Level(), 0);
  // A stop while muted must hold: switching the channel on again may not bring the track back.
  audio.StopMusic();
  audio.ToggleMusic();
  EXPECT_EQ(Level(), 0);
}

TEST_F(AudioManagerTest, RegainingFocusRestoresThePlayersChoice) {
  AudioManager& audio = Launch();
  audio.PlayMusic(kMusic);
  SwitchAwayAndBack();
  EXPECT_GT(Level(), kAudible);

  audio.ToggleAudio();
  SwitchAwayAndBack();
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(Preferences::GetInt("Audio", 1), 0);
}

TEST_F(AudioManagerTest, OnlyTheGeneralSwitchRepeatsItself) {
  AudioManager& audio = Launch();
  EXPECT_TRUE(Preferences::Has("Audio"));
  EXPECT_FALSE(Preferences::Has("SFX") || Preferences::Has("Music"));

  std::string raised;
  audio.OnSetAudio.Add(*this, [&](bool) { raised += 'A'; });
  audio.OnSetSFX.Add(*this, [&](bool) { raised += 'S'; });
  audio.OnSetMusic.Add(*this, [&](bool) { raised += 'M'; });
  // The second pass repeats the values of the first: SFX and Music stay silent about it, Audio
  // reports again, hence ASM and then A.
  for (int i = 0; i < 2; ++i) {
    audio.SetAudio(false, true);
    audio.SetSFX(false, true);
    // The last argument is false here, and the music still reads as enabled below, though its
    // event was raised.
    audio.SetMusic(false, false);
  }
  EXPECT_EQ(raised, "ASMA");
  EXPECT_FALSE(AudioManager::IsSfxEnabled());
  EXPECT_TRUE(AudioManager::IsMusicEnabled());
}

// Players' choices are kept under these names, as 1 or 0, and must be found there again at the next launch.
TEST_F(AudioManagerTest, EachSwitchIsStoredUnderItsOwnKeyAndReadBackAtTheNextLaunch) {
  using enum AudioChannelType;
  for (const auto& [channel, key] : {std::pair{general, "Audio"}, {SFX, "SFX"}, {music, "Music"}}) {
    Launch().ToggleChannel(channel);
    EXPECT_EQ(Preferences::GetInt(key, -1), 0) << key;
    Relaunch();
    EXPECT_FALSE(Launch().IsChannelOn(channel)) << key;
    AudioManager::Instance()->ToggleChannel(channel);
    EXPECT_EQ(Preferences::GetInt(key, -1), 1) << key;
    Relaunch();
  }
}

TEST_F(AudioManagerTest, LibrarySoundsTakeTheirVolumeAndPitchAndThePoolRotates) {
  AudioManager& audio = Launch();
  audio.PlaySound("plain", 0.5f);
  EXPECT_EQ(played.at(0).source, audio._sfxJuke.Get());
  // 0.5 of the asset times 0.5 of the call.
  EXPECT_EQ(played.at(0).volume, 0.25f);
  Scenes::Root().Add<AnimatorSound>().PlaySound("plain");
  EXPECT_EQ(played.at(1).volume, 0.5f) << "an animation's event plays at the sound's own volume";

  const auto& pool = audio._sfxPitchedJukes;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    audio.PlaySound("varied");
    EXPECT_EQ(played.back().source, pool[i].Get());
    EXPECT_NEAR(played.back().pitch, 1.2f, 0.1001f);
  }
  // After one full round the pool starts over at source 0, whose pitch from "varied" must not
  // linger.
  audio.PlaySound(kEffect);
  EXPECT_EQ(played.back().source, pool[0].Get());
  EXPECT_EQ(played.back().pitch, 1);

  audio.StopAllSounds();
  EXPECT_FALSE(pool[0]->IsPlaying());
  EXPECT_TRUE(audio._sfxJuke->IsPlaying());
}

TEST_F(AudioManagerTest, NewMusicReplacesTheOldOnTheNextSource) {
  AudioManager& audio = Launch();
  audio.StopMusic();
  for (int i = 0; i < 5; ++i) {
    audio.PlayMusic("tune", 0.5f);
    EXPECT_TRUE(audio._musicJukes[i % 2]->IsPlaying());
    EXPECT_FALSE(audio._musicJukes[1 - i % 2]->IsPlaying());
  }
  EXPECT_FLOAT_EQ(played.back().volume, 0.4f);
}

TEST_F(AudioManagerTest, BadRequestsPlayNothingAndLeaveTheMusicOn) {
  // "late" follows the second "plain" and is expected to be unplayable too, so the entries after a
  // duplicate don't count.
  library.insert(library.end(), {{"plain", kMusic}, {"late", kEffect}});
  AudioManager& audio = Launch();
  audio.PlayMusic("tune");
  audio.PlayMusic("unknown");
  audio.PlaySound("empty");
  audio.PlaySound("late");
  audio.PlaySound(std::vector<AudioClip>());
  audio.PlaySound(std::vector<std::string>());

  ASSERT_EQ(played.size(), 1u);
  EXPECT_TRUE(played[0].source->IsPlaying());
  EXPECT_TRUE(Logged("\"plain\" is listed twice"));
  EXPECT_TRUE(Logged("Audio asset \"unknown\" doesn't exist."));
  EXPECT_TRUE(Logged("Audio asset \"empty\" clip is null."));
}

TEST_F(AudioManagerTest, ABoundSourceIsMutedWhileItsChannelIsOff) {
  AudioManager& audio = Launch();
  audio.ToggleMusic();
  // The source is made after the channel went off, so the mute must come from the current state
  // and not from a change.
  GameObject& radio = Build([](GameObject& object) {
    object.Add<AudioSource>();
    object.Add<MuteAudioSource>()._channelType = AudioChannelType::music;
  });
  RunFrames();
  EXPECT_TRUE(radio.Get<AudioSource>()->mute);
  audio.ToggleMusic();
  audio.ToggleSFX();
  EXPECT_FALSE(radio.Get<AudioSource>()->mute);
}

TEST_F(AudioManagerTest, AToggleButtonClicksSwitchesAndShowsTheStoredStateAtTheNextLaunch) {
  std::string shown;
  const auto buildToggle = [&](GameObject& object) {
    auto& toggle = object.Add<ToggleAudioChannelButton>();
    toggle._button = object.Add<Button>();
    toggle._channelType = AudioChannelType::music;
    toggle.toggleON.Add(toggle, [&] { shown += "on "; });
    toggle.toggleOFF.Add(toggle, [&] { shown += "off "; });
    object.Add<OnClickSound>().audioName = "plain";
    object.Add<OnClickAudioClip>().clip = kEffect;
  };
  Launch();
  GameObject& button = Build(buildToggle);
  RunFrames();
  // One click raises both sounds, which the music switch doesn't touch, and turns the shown state
  // from on to off.
  button.Get<Button>()->onClick.Raise();
  EXPECT_EQ(played.size(), 2u);

  // The button is made first, as in a scene whose bootstrapper makes the manager.
  Relaunch();
  Build(buildToggle);
  Launch();
  EXPECT_EQ(shown, "on off off ");
}

}  // namespace
}  // namespace Orvane
