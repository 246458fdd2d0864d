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
  struct Moment {
    const char* what;
    std::function<bool()> holds;
    double seconds;  // from now
  };

  // Runs frames, and checks that each moment first holds when it should, to within a frame or two.
  void ExpectMoments(std::initializer_list<Moment> moments) {
    const double tolerance = 2.0 / options.fps;
    std::vector<double> seen(moments.size(), -1);
    const double start = App().Elapsed(), end = start + std::ranges::max(moments, {}, &Moment::seconds).seconds + 1;
    while (App().Elapsed() < end && std::ranges::count(seen, -1) > 0) {
      App().RunFrame();
      for (std::size_t i = 0; i < moments.size(); ++i) {
        if (seen[i] < 0 && std::data(moments)[i].holds()) seen[i] = App().Elapsed() - start;
      }
    }
    for (std::size_t i = 0; i < moments.size(); ++i) {
      EXPECT_NEAR(seen[i], std::data(moments)[i].seconds, tolerance) << std::data(moments)[i].what;
    }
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
