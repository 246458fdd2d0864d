#include <map>
#include <set>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Support/AppTest.h"
#include "_Game/Games/4_Submarino/Ctrl_DetectorIAJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_JetpackUsuario.h"
#include "_Game/Games/4_Submarino/Ctrl_MinaJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MisilJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MonedaJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_PackMonedasJetpack.h"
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

TEST_F(SubmarinoTest, WithFennAsPlayerOneThePicturesSwapAndTheScoresTakeEachSidesColour) {
  Start(Juego::Submarino, ModoJuego::MultiLocal, Character::Fenn);
  const std::pair<Image*, const Sprite*> pictures[] = {
      {Game().p1FaceImage.Get(), &Game().fennFaceSpite},
      {Game().p1SubmarineImage.Get(), &Game().fennSubmarineSpite},
      {Game().p1SubmarineHelixImage.Get(), &Game().fennSubmarineHelixSpite},
      {Game().p2FaceImage.Get(), &Game().rookFaceSpiter},
      {Game().p2SubmarineImage.Get(), &Game().rookSubmarineSpite},
      {Game().p2SubmarineHelixImage.Get(), &Game().rookSubmarineHelixSpite}};
  for (const auto& [image, sprite] : pictures) EXPECT_EQ(image->sprite, *sprite);
  EXPECT_EQ(Game().p1Text->style.color, Color::Hex(0xF58220));
  EXPECT_EQ(Game().p2Text->style.color, Color::Hex(0x00AEEF));
}

// Space skips a quarter of a second of the clock in each frame that it is held, but never below zero.
TEST_F(SubmarinoTest, TheSpaceKeySkipsAQuarterOfASecondAFrame) {
  Start(Juego::Submarino);
  for (const auto& [left, after] : {std::pair{30.f, 30 - 0.25f - 1 / 60.f}, {0.1f, 0.f}}) {
    Game().tRestante = left;
    App().HoldKey(Key::Space);
    EXPECT_NEAR(Game().tRestante, after, 1e-4) << left;
  }
}

// Mines and coin packs come as play starts, missiles 3 or 4 s later; then mines every 3 or 4 s, packs every 1.5 to
// 2 s and missiles every 6, 7 or 8 s.
TEST_F(SubmarinoTest, EachKindOfPieceComesOnItsOwnSchedule) {
  Start(Juego::Submarino);
  const double start = Time::Now() - 1 / 60.0;
  std::map<std::string, std::vector<double>> times;
  // A piece that has been counted is renamed, since a new one may take the place in memory of one destroyed.
  const auto note = [&](const char* kind, const auto& pieces) {
    bool fresh = false;
    for (auto* piece : pieces) fresh |= std::exchange(piece->Object().name, "counted") != "counted";
    if (fresh) times[kind].push_back(Time::Now() - start);
  };
  Audio::OnPlay().Add(Game(), [&](const PlayedSound& sound) {
    if (sound.clip == Manager().obstacleAudio) times["launch sounds"].push_back(Time::Now() - start);
  });
  while (Time::Now() - start < 45) {
    note("mines", Scenes::FindAll<Ctrl_MinaJetpack>());
    note("missiles", Scenes::FindAll<Ctrl_MisilJetpack>());
    note("packs", Scenes::FindAll<Ctrl_PackMonedasJetpack>());
    App().RunFrame();
  }
  const auto gaps = [&times](const char* kind) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times[kind].size(); ++i) gaps.push_back(times[kind][i] - times[kind][i - 1]);
    return gaps;
  };
  const auto whole = [](double seconds) { return std::abs(seconds - std::round(seconds)) < 0.02; };
  constexpr double kFrame = 1.1 / 60;

  EXPECT_LT(times["mines"].front(), kFrame);
  EXPECT_LT(times["packs"].front(), kFrame);
  EXPECT_TRUE(whole(times["missiles"].front()) && times["missiles"].front() > 2.9 && times["missiles"].front() < 4.1)
      << times["missiles"].front();
  std::set<long> mineGaps, missileGaps;
  for (const double gap : gaps("mines")) {
    EXPECT_TRUE(whole(gap)) << gap;
    mineGaps.insert(std::lround(gap));
  }
  for (const double gap : gaps("missiles")) {
    EXPECT_TRUE(whole(gap)) << gap;
    missileGaps.insert(std::lround(gap));
  }
  EXPECT_EQ(mineGaps, (std::set<long>{3, 4}));
  EXPECT_TRUE(std::ranges::includes(std::set<long>{6, 7, 8}, missileGaps)) << testing::PrintToString(missileGaps);
  const auto [shortest, longest] = std::ranges::minmax(gaps("packs"));
  EXPECT_GE(shortest, 1.5 - kFrame);
  EXPECT_LE(longest, 2 + kFrame);
  // Each pair of missiles is heard a second after it sets off.
  const auto& missiles = times["missiles"];
  ASSERT_GE(times["launch sounds"].size(), missiles.size() - 1);
  for (std::size_t i = 0; i + 1 < missiles.size(); ++i) EXPECT_NEAR(times["launch sounds"][i] - missiles[i], 1, kFrame);
}

// The most valuable sensor, the first of equals, unless none is above -100; thrust when it lies above where the pilot
// is heading.
TEST_F(SubmarinoTest, TheComputerPicksTheFirstOfTheBestSensorsAndKeepsItsAimWhenAllAreHopeless) {
  StartEmpty(ModoJuego::Solo);
  Ctrl_JetpackUsuario& computer = *Game().usuarioCPU;
  const auto& sensors = computer.lDetectoresCPU;
  ASSERT_GE(sensors.size(), 3u);
  const auto worth = [&sensors](std::vector<int> points) {
    for (std::size_t i = 0; i < sensors.size(); ++i) sensors[i]->iPuntos = i < points.size() ? points[i] : -100;
  };
  const auto heightOf = [&sensors](std::size_t i) { return sensors[i]->Object().LocalPosition().y; };

  worth({-5, 2, 2});
  computer.ActualizarCpu();
  EXPECT_EQ(computer.alturaObjCPU, heightOf(1));
  worth({-100, -100, -100});
  computer.ActualizarCpu();
  EXPECT_EQ(computer.alturaObjCPU, heightOf(1));

  for (std::size_t i = 0; i < sensors.size(); ++i) {
    worth(std::vector<int>(i + 1, -100));
    sensors[i]->iPuntos = 1;
    Pilot(2).Get<Body>()->SetVelocity({});
    computer.ActualizarCpu();
    EXPECT_EQ(Game().jetpackP2, heightOf(i) > Height(2)) << "sensor " << i;
  }
}

// The scene sets the interval; the code's own is 0.4 s.
TEST_F(SubmarinoTest, TheComputerDecidesOnceMoreThanItsIntervalHasPassedSinceItsLastDecision) {
  StartEmpty(ModoJuego::Solo);
  const Ctrl_JetpackUsuario& computer = *Game().usuarioCPU;
  std::vector<double> decisions;
  while (decisions.size() < 10) {
    const double last = computer.ultimaActCpu;
    App().RunFrame();
    if (computer.ultimaActCpu != last) decisions.push_back(computer.ultimaActCpu);
  }
  for (std::size_t i = 1; i < decisions.size(); ++i) {
    EXPECT_GT(decisions[i] - decisions[i - 1], computer.fActualizarCpu);
    EXPECT_LE(decisions[i] - decisions[i - 1], computer.fActualizarCpu + 1.1 / 60);
  }
}

// Each player's keys give their own pilot a point: Up or W in every frame held, Right or D once.
TEST_F(SubmarinoTest, TheTestKeysGiveEachPilotItsPoints) {
  StartEmpty();
  App().HoldKey(Key::Up, 0.1);
  App().HoldKey(Key::D, 0.1);
  EXPECT_GE(Game().puntosP1, 5);
  EXPECT_EQ(Game().puntosP2, 1);
}

// Each coin taken sounds, and a mine sounds the points lost even when fewer than its cost are left.
TEST_F(SubmarinoTest, EachCoinTakenAndAMineSoundTheirOwnClips) {
  StartEmpty();
  const ClipBank& clips = Manager();
  const Vec2 pilot = Pilot(2).LocalPosition();
  ExpectEachStepSounds({{"a row of coins, two of them at the pilot",
                         [&] { Put(2, Coins(), pilot); },
                         {clips.collectAudio.name, clips.collectAudio.name}},
                        {"a mine at the pilot",
                         [&] {
                           Put(2, Game().pfMinaP2.recipe, pilot - Vec2{0, 90});
                         },
                         {clips.hitAudio.name}}},
                       0.15);
}

}  // namespace
}  // namespace Submarino
