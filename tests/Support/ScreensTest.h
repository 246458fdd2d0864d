// The fixture for tests of the menu and the windows: the whole app, and what it shows and plays.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Orvane/Audio/AudioManager.h"
#include "Support/AppTest.h"
#include "_Game/Scripts/Games/GameInterface.h"

class ScreensTest : public AppTest {
 protected:
  static constexpr Juego kGame = Juego::Sokatira;

  void TearDown() override { EXPECT_EQ(StateOf(App())["errors"], 0); }

  void AwaitScene(std::string_view name) {
    ASSERT_TRUE(App().Until([&] { return Scenes::ActiveName() == name; }, 5)) << name;
  }
  void PressBack() {
    App().HoldKey(Key::Escape);
    Wait(0.6);
  }
  static void FinishFor(int player) { Scenes::Find<GameInterface>()->TerminarPartida(player); }

  static bool Shows(std::string_view text) {
    return std::ranges::any_of(Scenes::FindAll<Label>(), [&](const Label* label) { return label->Text() == text; });
  }
  static bool Plays(const AudioClip& music) {
    return std::ranges::any_of(Orvane::AudioManager::Instance()->_musicJukes,
                               [&](const auto& juke) { return juke->IsPlaying() && juke->clip == music; });
  }
};
