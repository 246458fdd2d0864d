#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Support/AppTest.h"
#include "Support/Shares.h"
#include "_Game/Games/1_Sokatira/Ctrl_FuerzaTugWar.h"
#include "_Game/Games/1_Sokatira/Ctrl_GameTugWar.h"

namespace Sokatira {
namespace {

struct SokatiraTest : AppTest {
  SokatiraTest() { Start(Juego::Sokatira); }

  static Ctrl_GameTugWar& Game() { return *Scenes::Find<Ctrl_GameTugWar>(); }
  static Ctrl_FuerzaTugWar& Meter(int player) { return *Game().lBarrasMov[player - 1]; }

  // How far one tap with the arrow held there drags the rope up the screen.
  float Pull(int player, float arrowShare) {
    for (const int each : kPlayers) Meter(each).velMov = 0;
    Meter(player).goFlecha->SetAt({arrowShare * Meter(player).movXMax, 0});
    const float before = Game().cuerdaBody->Object().Position().y;
    Game().ClickTirar(player);
    Wait(3);
    return Game().cuerdaBody->Object().Position().y - before;
  }
};

TEST_F(SokatiraTest, APullGoesByTheSquareOfItsQualityAndCountsOncePerPass) {
  const float perfect = Pull(1, 0);
  EXPECT_LT(perfect, 0);
  EXPECT_NEAR(Pull(1, 0), 0, 1e-4);
  EXPECT_NEAR(Pull(2, -0.2f), -0.64f * perfect, 1e-3);
}

// The rope takes the pull in five pushes, a tenth of a second of game time apart, and then no more.
TEST_F(SokatiraTest, APullIsFivePushesATenthOfASecondApart) {
  for (const int each : kPlayers) Meter(each).velMov = 0;
  Meter(2).goFlecha->SetAt({0, 0});
  Game().cuerdaBody->SetVelocity({});
  Game().ClickTirar(2);
  const double tapped = Time::Now();
  std::vector<double> pushes;
  float speed = 0;
  while (Time::Now() < tapped + 1) {
    App().RunFrame();
    const float now = Game().cuerdaBody->Velocity().y;
    if (now > speed + 1e-6f) pushes.push_back(Time::Now());
    speed = now;
  }
  ASSERT_EQ(pushes.size(), 5u) << "pushes in a pull";
  for (std::size_t i = 1; i < pushes.size(); ++i) EXPECT_NEAR(pushes[i] - pushes[i - 1], 0.1, 0.04) << "push " << i;
}

// Outside play a tap neither moves the rope nor uses up the meter's pass.
TEST_F(SokatiraTest, ATapInAPauseIsIgnored) {
  Pause();
  ASSERT_FALSE(Manager().iniciado);
  const float rope = Game().cuerdaBody->Object().Position().y;
  Meter(1).goFlecha->SetAt({0, 0});
  Game().ClickTirar(1);
  Wait(1);
  EXPECT_FLOAT_EQ(Game().cuerdaBody->Object().Position().y, rope);
  EXPECT_FALSE(Meter(1).clicked) << "the pass is still to be tapped";
}

TEST_F(SokatiraTest, EachBounceSpeedsTheArrowUpAndStrengthensBothPlayers) {
  Meter(1).velMov = 80;
  Meter(1).pError = 0.25f;
  // Below 90 the speed grows by 10 % and the computer's error by 5 %; from 90 on by 5 % and 3 %.
  for (const auto& [speed, error] : {std::pair{88.f, 0.2625f}, {96.8f, 0.275625f}, {101.64f, 0.28389375f}}) {
    Meter(1).AumentarVelocidad();
    EXPECT_FLOAT_EQ(Meter(1).velMov, speed);
    EXPECT_FLOAT_EQ(Meter(1).pError, error);
  }
  Meter(2).velMov = 295;
  Meter(2).AumentarVelocidad();
  EXPECT_EQ(Meter(2).velMov, 300);
  EXPECT_FLOAT_EQ(Game().fMultiplicadorFuerzaTiempo, 1.4f);
  Meter(2).velMov = 90;  // 90 itself is brisk
  Meter(2).AumentarVelocidad();
  EXPECT_FLOAT_EQ(Meter(2).velMov, 94.5f);
}

// Above 0.9 excellent, above 0.75 good, else poor: each with its own clip after the rope's.
TEST_F(SokatiraTest, ATapsQualityBandPicksItsClip) {
  std::vector<AudioClip> heard;
  Audio::OnPlay().Add(Game(), [&heard](const PlayedSound& sound) { heard.push_back(sound.clip); });
  const ClipBank& clips = Manager();
  for (const auto& [quality, clip] : {std::pair{0.91f, clips.tagSuccess},
                                      {0.89f, clips.tagAlmostFail},
                                      {0.76f, clips.tagAlmostFail},
                                      {0.74f, clips.tagFail}}) {
    Meter(1).clicked = false;
    Meter(1).goFlecha->SetAt({(1 - quality) * Meter(1).movXMax, 0});
    heard.clear();
    for (const auto& effect : Meter(1).lParticulas) effect->SetActive(false);
    EXPECT_NEAR(Meter(1).ObtFuerzaClick(), quality, 1e-5);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].name, clip.name) << quality;
    const int band = clip == clips.tagSuccess ? 2 : clip == clips.tagAlmostFail ? 1 : 0;
    for (int each = 0; each < 3; ++each) {
      EXPECT_EQ(Meter(1).lParticulas[each]->Active(), each == band)
          << "the effect of band " << each << " at " << quality;
    }
  }
}

// A test pull is a perfect one, in every frame that the key is held, even in a pass that has had its tap.
TEST_F(SokatiraTest, TheTestKeysPullWithFullForceInEveryFrameTheyAreHeld) {
  std::vector<std::pair<int, float>> pulls;
  Game().onPull.Add(Game(), [&pulls](int player, float quality) { pulls.emplace_back(player, quality); });
  App().HoldKey(Key::W, 0.2);
  App().HoldKey(Key::D, 0.2);
  ASSERT_GE(pulls.size(), 11u);
  for (std::size_t i = 0; i + 1 < pulls.size(); ++i) EXPECT_EQ(pulls[i], std::pair(1, 1.f)) << i;
  EXPECT_EQ(pulls.back(), std::pair(2, 1.f));
}

TEST_F(SokatiraTest, AnArrowFarPastTheEndAfterALongFrameBouncesOnce) {
  Meter(1).goFlecha->SetAt({Meter(1).movXMax * 1.2f, 0});
  Wait(1);
  EXPECT_FLOAT_EQ(Game().fMultiplicadorFuerzaTiempo, 1.1f);
}

TEST_F(SokatiraTest, ARopeThatDriftsIntoAGoalDuringAPauseEndsTheMatch) {
  Pause();
  Game().cuerdaBody->SetVelocity({0, 10});
  Wait(3);
  EXPECT_TRUE(EndWindowIsOpen());
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Fenn), 1);
  EXPECT_EQ(WinsCounted(), 1);
}

using SokatiraAloneTest = AppTest;

// The controller hands player 2's meter to the computer before the meter's own first frame, which is when the computer
// takes its starting error and aims its first tap.
TEST_F(SokatiraAloneTest, TheComputerWorksPlayerTwosMeterFromItsFirstFrame) {
  Start(Juego::Sokatira, ModoJuego::Solo);
  const auto& game = *Scenes::Find<Ctrl_GameTugWar>();
  ASSERT_EQ(game.fMultiplicadorFuerzaTiempo, 1);  // no bounce yet
  EXPECT_FALSE(game.lBotTirar[1]->Active());
  EXPECT_FLOAT_EQ(game.lBarrasMov[1]->pError, 0.25f);
  const float rope = game.cuerdaBody->Object().Position().y;
  Wait(5);
  EXPECT_GT(game.cuerdaBody->Object().Position().y, rope);
}

TEST_F(SokatiraAloneTest, WithFennAsPlayerOneTheFiguresSwapAndFlipAndTheMetersChangeColour) {
  Start(Juego::Sokatira, ModoJuego::MultiLocal, Character::Fenn);
  const auto& game = *Scenes::Find<Ctrl_GameTugWar>();
  EXPECT_EQ(game.p1SpriteRenderer->sprite, game.fennSprite);
  EXPECT_EQ(game.p2SpriteRenderer->sprite, game.rookSprite);
  EXPECT_TRUE(game.p1SpriteRenderer->flipY);
  EXPECT_TRUE(game.p2SpriteRenderer->flipY);
  const std::pair<Image*, std::uint32_t> colours[] = {
      {game.p1ArrowSprite.Get(), 0xDF4C04}, {game.p1line1Sprite.Get(), 0xF48400}, {game.p1line2Sprite.Get(), 0xE65B05},
      {game.p1line3Sprite.Get(), 0xDF4C04}, {game.p1line4Sprite.Get(), 0xFFAE00}, {game.p2ArrowSprite.Get(), 0x1963B0},
      {game.p2line1Sprite.Get(), 0x00AEEF}, {game.p2line2Sprite.Get(), 0x0A427C}, {game.p2line3Sprite.Get(), 0x0E5CAE},
      {game.p2line4Sprite.Get(), 0x00CCFF}};
  for (const auto& [image, hex] : colours) EXPECT_EQ(image->color, Color::Hex(hex)) << std::hex << hex;
}

// Started at each bounce, the computer's tap waits for the arrow to reach the middle, off by up to its error.
TEST_F(SokatiraAloneTest, TheComputerAimsAtTheMiddleAndMissesByItsError) {
  for (const float error : {0.f, 0.9f}) {
    Launch();
    Start(Juego::Sokatira, ModoJuego::Solo);
    auto& game = *Scenes::Find<Ctrl_GameTugWar>();
    game.lBarrasMov[1]->pError = error;
    std::vector<float> taps;
    game.onPull.Add(game, [&taps](int player, float quality) {
      if (player == 2) taps.push_back(quality);
    });
    Wait(12);
    ASSERT_GE(taps.size(), 4u) << error;
    const float worst = std::ranges::min(taps);
    if (error == 0) {
      EXPECT_GT(worst, 0.95f);
    } else {
      EXPECT_LT(worst, 0.75f);
    }
  }
}

// The computer's tap is as often early as late, and as often within half its error of the middle as beyond it.
TEST_F(SokatiraAloneTest, TheComputersTimingErrorFallsEvenlyOnBothSidesOfTheMiddle) {
  constexpr int kTaps = 200;
  options.fps = 120;
  Start(Juego::Sokatira, ModoJuego::Solo);
  auto& game = *Scenes::Find<Ctrl_GameTugWar>();
  auto& meter = *game.lBarrasMov[1];
  game.lBarrasMov[0]->velMov = meter.velMov = 0;
  meter.goFlecha->SetAt({meter.movXMax, 0});  // a tap at the end pulls nothing, so the match never ends
  Wait(3);                                    // the taps aimed so far are done
  const double frame = 1.0 / options.fps;
  int late = 0, wide = 0;
  for (int tap = 0; tap < kTaps; ++tap) {
    meter.velMov = 290;  // a bounce takes it to the top speed, a third of a second from the middle
    meter.pError = 0.5f;
    meter.AumentarVelocidad();
    const double aim = meter.movXMax / meter.velMov, from = Time::Now();
    const float error = meter.pError;
    meter.velMov = 0;
    ASSERT_TRUE(App().Until([&meter] { return meter.clicked; }, 1)) << "the computer taps";
    // The tap comes in the first frame at or after its time, on average half a frame late.
    const double off = (Time::Now() - from - frame / 2) / aim - 1;
    ASSERT_LE(std::abs(off), error + frame / aim) << "a tap within its error";
    late += off > 0;
    wide += std::abs(off) > error / 2;
  }
  ExpectShare(late, kTaps, 0.5, "a tap after the arrow reaches the middle");
  ExpectShare(wide, kTaps, 0.5, "a tap off by more than half its error");
}

}  // namespace
}  // namespace Sokatira
