// The fixture for tests of the whole app, which they work by touch as `drive` does.
#pragma once

#include <gmock/gmock.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "drive/Bots/Bots.h"
#include "drive/Match.h"
#include "drive/Navigation.h"
#include "drive/State.h"

class AppTest : public testing::Test, public Referable {
 protected:
  // The app still logs as it quits, when whatever a test's listeners wrote to is gone.
  ~AppTest() override { ExpireRefs(); }

  // Ends any earlier run and begins one with `options`, on the same data folder.
  void Launch() {
    running_.reset();
    running_.emplace(options);
  }

  // Launches it if need be.
  Harness& App() {
    if (!running_) Launch();
    return *running_;
  }

  void Start(Juego game, ModoJuego mode = ModoJuego::MultiLocal, Character character = Character::Rook) {
    StartMatch(App(), game, mode, character);
  }
  void Tap(std::string_view name) { ::Tap(App(), name); }
  void Wait(double seconds) { App().Wait(seconds); }

  // Both give the window time to open or close.
  void Pause() {
    Tap("Pause");
    Wait(0.5);
  }
  void Resume() {
    Tap("Resume");
    Wait(0.5);
  }

  static int WinsCounted() { return Manager().GetWinsPlayerpref(0) + Manager().GetWinsPlayerpref(1); }

  // A moment, and the clips it sounds in their order. Of a clip with takes, the take's number is left out.
  struct SoundedStep {
    const char* moment;
    std::function<void()> act;
    std::vector<std::string> clips;
  };
  // Each step, with that long to sound, sounds its own clips and no others.
  void ExpectEachStepSounds(std::initializer_list<SoundedStep> steps, double seconds) {
    struct : Referable {
    } ear;  // listens for this call only
    std::vector<std::string> heard;
    Audio::OnPlay().Add(ear, [&heard](const PlayedSound& sound) { heard.push_back(Untaken(sound.clip.name)); });
    for (const SoundedStep& step : steps) {
      heard.clear();
      step.act();
      Wait(seconds);
      EXPECT_EQ(heard, step.clips) << step.moment;
    }
  }

  TempFolder dataFolder;
  HarnessOptions options{.run = {.dataDir = dataFolder.Path()}};

 private:
  // "voices/rook-positive-2" is a take of "voices/rook-positive".
  static std::string Untaken(std::string clip) {
    const std::size_t dash = clip.find_last_of('-');
    if (dash != std::string::npos && dash + 1 < clip.size() &&
        clip.find_first_not_of("0123456789", dash + 1) == std::string::npos) {
      clip.erase(dash);
    }
    return clip;
  }

  std::optional<Harness> running_;
};
