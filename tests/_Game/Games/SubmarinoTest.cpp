#include "Engine/Audio/Audio.h"
#include "Support/AppTest.h"
#include "_Game/Games/4_Submarino/Ctrl_DetectorIAJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_JetpackUsuario.h"
#include "_Game/Games/4_Submarino/Ctrl_MinaJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MisilJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MonedaJetpack.h"
#include "_Game/Games/4_Submarino/Scene.h"

namespace Submarino {
namespace {

struct SubmarinoTest : AppTest {
  static Ctrl_GameJetpack& Game() { return *Ctrl_GameJetpack::Instance(); }
  static GameObject& Pilot(int player) { return (player == 1 ? Game().bodyP1 : Game().bodyP2)->Object(); }
  static GameObject& Lane(int player) { return *(player == 1 ? Game().pfMinaP1 : Game().pfMinaP2).parent; }
  static float Height(int player) { return Pilot(player).LocalPosition().y; }

  static void Hold(int player) { InputFeed::FingerDown(player, ScreenPointOf(*Lane(player).Parent()->Find("Thrust"))); }

  void StartEmpty(ModoJuego mode = ModoJuego::MultiLocal) {
    Start(Juego::Submarino, mode);
    Game().StopRoutines();
    for (ScrollingPiece* piece : Scenes::FindAll<ScrollingPiece>()) piece->Object().Destroy();
    App().RunFrame();
  }

  GameObject& Put(int player, const Template& recipe, Vec2 at) {
    GameObject& piece = Lane(player).Instantiate(recipe);
    App().RunFrame();
    piece.SetLocalPosition(at);
    return piece;
  }

  // A row of three, of which a pilot at its start touches two.
  static const Template& Coins() { return Game().pfPackMonedas.front(); }
};

TEST_F(SubmarinoTest, BothPilotsRiseAtOnceAndStayInTheirLanes) {
  StartEmpty();
  for (const int player : kPlayers) Hold(player);
  Wait(3);
  for (const int player : kPlayers) EXPECT_NEAR(Height(player), kPilotReach, 4);
  for (const int player : kPlayers) InputFeed::FingerUp(player);
  Wait(3);
  for (const int player : kPlayers) EXPECT_NEAR(Height(player), -kPilotReach, 4);
}

TEST_F(SubmarinoTest, APauseHoldsEverythingAndAReleaseInItCounts) {
  Start(Juego::Submarino);
  Hold(1);
  Wait(0.4);
  Pause();
  const auto still = [] {
    return std::tuple(Height(1), Game().tRestante, Lane(1).Children().size(), Lane(1).Child(0).At().x,
                      Game().parallaxAnimator1->StateTime());
  };
  const auto before = still();
  InputFeed::FingerUp(1);
  Wait(6);
  EXPECT_EQ(still(), before);
  EXPECT_GT(Game().bodyP1->Velocity().y, 0);

  Resume();
  EXPECT_FALSE(Game().jetpackP1);
  EXPECT_GT(Lane(1).Children().size(), std::get<2>(before));
}

TEST_F(SubmarinoTest, ACoinCountsOnceAndAHitCostsFiveButNeverGoesBelowZero) {
  StartEmpty();
  const Vec2 pilot = Pilot(2).LocalPosition();
  Game().puntosP2 = 6;
  Put(2, Coins(), pilot);
  Wait(0.5);
  EXPECT_EQ(Game().txtPuntosP2->Text(), "8");
  Put(2, Game().pfMinaP2.recipe, pilot - Vec2{0, 90});
  Wait(0.5);
  EXPECT_EQ(Game().puntosP2, 3);

  const Ref<GameObject> missile = Put(2, Game().pfMisil, pilot);
  missile->Get<Ctrl_MisilJetpack>()->fVel = 100;
  Wait(1);
  EXPECT_EQ(Game().puntosP2, 0);
  EXPECT_NEAR(missile->LocalPosition().x, pilot.x, 5);
  Wait(1.2);
  EXPECT_FALSE(missile);
}

TEST_F(SubmarinoTest, EachWarningStandsAtItsOwnMissilesHeight) {
  StartEmpty();
  Game().CrearMisiles();
  App().RunFrame();
  for (const int player : kPlayers) {
    EXPECT_EQ(Lane(player).Parent()->Find("Warning")->LocalPosition().y, Lane(player).Child(0).LocalPosition().y);
  }
}

TEST_F(SubmarinoTest, ATiePlaysOnAndThePointThatBreaksItIsTheLastToCount) {
  StartEmpty();
  Game().tRestante = 0.1f;
  Game().QuitarPuntos(1);
  Wait(1);
  EXPECT_FALSE(Manager().gameEnd);

  App().HoldKey(Key::D);
  App().RunFrame();
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Fenn), 1);
  Put(1, Coins(), Pilot(1).LocalPosition());
  Wait(2);
  EXPECT_EQ(Game().puntosP1, 0);
  EXPECT_TRUE(Lane(1).Children().empty());
}

TEST_F(SubmarinoTest, TheClockTicksTenTimesOnlyEvenWhenATieRunsLongPastZero) {
  StartEmpty();
  int ticks = 0;
  Audio::OnPlay().Add(Game(), [&ticks](const PlayedSound& sound) { ticks += sound.clip == Manager().clockAudio; });
  Game().tRestante = 10.5f;
  Wait(25);
  EXPECT_EQ(ticks, 10);
  EXPECT_FALSE(Manager().gameEnd);
  Game().AddPunto(1);
  Wait(0.1);
  EXPECT_EQ(Manager().GetWinsPlayerpref(0), 1);
}

TEST_F(SubmarinoTest, TheComputerHeadsForCoinsUntilAMineTakesTheirPlace) {
  StartEmpty(ModoJuego::Solo);
  const Ctrl_JetpackUsuario& computer = *Game().usuarioCPU;
  Game().ClickImpulso(2, true);
  Game().SoltarImpulsoBot(2);
  EXPECT_TRUE(Game().jetpackP2);

  const Vec2 high{Pilot(2).LocalPosition().x + 150, kPilotReach};
  GameObject& pack = Put(2, Coins(), high);
  Wait(1);
  EXPECT_GT(computer.alturaObjCPU, kPilotReach / 2);

  Put(2, Game().pfMinaP2.recipe, high + Vec2{20, 0});
  Wait(1);
  EXPECT_EQ(pack.GetAll<Ctrl_MonedaJetpack>().size(), 1);
  EXPECT_EQ(computer.alturaObjCPU, 0);
}

}  // namespace
}  // namespace Submarino
