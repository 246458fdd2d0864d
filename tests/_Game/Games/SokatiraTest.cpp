#include "Support/AppTest.h"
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

TEST_F(SokatiraTest, EachBounceSpeedsTheArrowUpAndStrengthensBothPlayers) {
  Meter(1).velMov = 80;
  for (const float speed : {88.f, 96.8f, 101.64f}) {
    Meter(1).AumentarVelocidad();
    EXPECT_FLOAT_EQ(Meter(1).velMov, speed);
  }
  Meter(2).velMov = 295;
  Meter(2).AumentarVelocidad();
  EXPECT_EQ(Meter(2).velMov, 300);
  EXPECT_FLOAT_EQ(Game().fMultiplicadorFuerzaTiempo, 1.4f);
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

}  // namespace
}  // namespace Sokatira
