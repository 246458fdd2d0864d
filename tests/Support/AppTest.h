// The fixture for tests of the whole app, which they work by touch as `drive` does.
#pragma once

#include <gmock/gmock.h>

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

  TempFolder dataFolder;
  HarnessOptions options{.run = {.dataDir = dataFolder.Path()}};

 private:
  std::optional<Harness> running_;
};
