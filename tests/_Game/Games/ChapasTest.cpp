#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Support/AppTest.h"
#include "Support/Shares.h"
#include "Support/TestKeyCases.h"
#include "_Game/Games/6_Chapas/Ctrl_Chapa.h"
#include "_Game/Games/6_Chapas/Ctrl_GameCapRace.h"
#include "_Game/Games/6_Chapas/Ctrl_MiniMapa.h"
#include "_Game/Games/6_Chapas/Ctrl_RotarImg.h"
#include "_Game/Games/6_Chapas/Ctrl_TiradorChapas.h"
#include "_Game/Games/6_Chapas/Scene.h"
#include "_Game/Games/Tuning.h"

namespace Chapas {
namespace {

constexpr float kReach = 5.968358f;  // the computer's reach, and a full shot's travel

struct ChapasTest : AppTest {
  ChapasTest() { Start(Juego::Chapas); }

  static Ctrl_GameCapRace& Game() { return *Scenes::Find<Ctrl_GameCapRace>(); }
  static Ctrl_Chapa& Cap(int player) { return *Game().lChapas[player - 1]; }
  static Vec2 Where(int player) { return Cap(player).Object().Position(); }
  static float Progress(int player) {
    const Ctrl_MiniMapa& map = *Game().miniMapa;
    return (map.lChapas[player - 1]->At().x - map.goInicio->At().x) / (map.goFIn->At().x - map.goInicio->At().x);
  }

  // Each player has a finger of the same number, and it stays down.
  void Pull(int player, Vec2 drag) {
    const Vec2 from = ScreenPointOf(Game().lTiradoresChapas[player - 1]->Object());
    InputFeed::FingerDown(player, from);
    Wait(0.1);
    InputFeed::FingerMove(player, from + drag);
    Wait(0.1);
  }
};

// The scene sets its spinners' speed; a shooter keeps its own timing and errors when its first frame comes before
// the match has made it the computer's. These are what the code gives them.
TEST_F(ChapasTest, TheTuningNumbersAreTheRulesOwn) {
  const Ctrl_RotarImg spinner;
  const Ctrl_TiradorChapas shooter;
  ExpectTuning({{"a spinner's turn a second", spinner.fRotVel, 10},
                {"the computer's shortest wait", shooter.fEsperaMin, 1},
                {"its longest wait", shooter.fEsperaMax, 2},
                {"its weakest force factor", shooter.fuerzaErrorMin, 0.75},
                {"its strongest force factor", shooter.fuerzaErrorMax, 1.25},
                {"its widest aim error", shooter.errorAnguloMax, 35}});
}

// The lines that the race writes to the log: the map drawn, a drag begun, the end, and a computer with no target.
TEST_F(ChapasTest, TheRaceLogsItsMapItsDragsItsEndAndAComputerWithNoTarget) {
  std::vector<std::string> logged;
  Log::OnLine().Add(*this, [&logged](Log::Level, const std::string& line) { logged.push_back(line); });
  Start(Juego::Chapas, ModoJuego::Solo);
  const auto logs = [&logged](const std::string& text) { return std::ranges::find(logged, text) != logged.end(); };
  EXPECT_TRUE(logs(">>Mapa ->1") || logs(">>Mapa ->2") || logs(">>Mapa ->3")) << "the map";
  Game().lCheckpoints.clear();
  Wait(2.5);
  EXPECT_TRUE(logs(">>Tirada CPU sin objetivo")) << "no target";
  Pull(1, {0, -100});
  EXPECT_TRUE(logs(">>OnMouseDown")) << "a drag";
  Game().TerminarPartida(2);
  EXPECT_TRUE(logs("Terminar partida: 2")) << "the end";
}

TEST_F(ChapasTest, BothPlayersShootAwayFromThemselvesAtOnceAndALongDragIsCutToAFullShot) {
  const Vec2 start1 = Where(1), start2 = Where(2);
  Pull(1, {0, -50});
  Pull(2, {0, 380});
  EXPECT_FLOAT_EQ(Cap(1).goFlecha->LocalScale().x, 0.9f);
  EXPECT_FLOAT_EQ(Cap(2).goFlecha->LocalScale().x, 3.4f);
  for (const int player : kPlayers) {
    EXPECT_NEAR(Cap(player).goFlecha->ToWorld().yAxis.x, 0, 1e-4);
    EXPECT_GT(Cap(player).goFlecha->ToWorld().yAxis.y, 0);
    InputFeed::FingerUp(player);
  }
  Wait(2.5);
  EXPECT_NEAR(Where(1).y - start1.y, 0.73f, 0.1f);
  EXPECT_NEAR(Where(2).y - start2.y, kReach, 0.1f);
  EXPECT_GT(Progress(2), Progress(1));
}

TEST_F(ChapasTest, ACapThatStopsOffTheRoadGoesBackAndCanStopOnItAgain) {
  const Vec2 start = Where(1);
  Pull(1, {300, 0});
  InputFeed::FingerUp(1);
  Wait(1);
  Pull(1, {0, -100});
  EXPECT_FALSE(Cap(1).tirando) << "it is still moving";
  Wait(1.5);
  EXPECT_FALSE(Cap(1).goCirculo->Active());
  Wait(1.5);
  EXPECT_LT(glm::distance(Where(1), start), 1e-3f);

  Pull(1, {0, -100});
  InputFeed::FingerUp(1);
  Wait(2);
  EXPECT_GT(Cap(1).vPosUltimaValida.y, start.y + 1);
}

TEST_F(ChapasTest, ADragIsDroppedWhenItsFingerIsCancelledOrLiftedInAPause) {
  const Vec2 start = Where(1);
  const auto expectDropped = [&] {
    Pull(2, {0, 100});
    InputFeed::FingerUp(2);
    Wait(2);
    EXPECT_FALSE(Cap(1).tirando);
    EXPECT_FALSE(Cap(1).goFlecha->Active());
    EXPECT_EQ(Where(1), start);
  };
  Pull(1, {0, -200});
  InputFeed::CancelAll();
  Wait(0.1);
  expectDropped();

  Pull(1, {0, -200});
  Pause();
  InputFeed::FingerUp(1);
  Wait(0.1);
  Resume();
  expectDropped();
}

// Only a touch that begins on the shooter takes the cap: one that begins beside it and slides onto it does not.
TEST_F(ChapasTest, AFingerThatSlidesOntoTheShooterStartsNoDrag) {
  const Vec2 from = ScreenPointOf(Game().lTiradoresChapas[0]->Object());
  InputFeed::FingerDown(1, from + Vec2{300, 0});
  Wait(0.1);
  InputFeed::FingerMove(1, from);
  Wait(0.1);
  EXPECT_FALSE(Cap(1).tirando);
  InputFeed::FingerUp(1);
}

// Two fingers that land on one shooter in the same frame: the drag is the first one's, and its release shoots.
TEST_F(ChapasTest, OfTwoFingersLandingTogetherOnAShooterTheFirstHasTheDrag) {
  const Vec2 from = ScreenPointOf(Game().lTiradoresChapas[0]->Object());
  int shots = 0;
  Cap(1).onShot.Add(*this, [&shots] { ++shots; });
  InputFeed::FingerDown(1, from);
  InputFeed::FingerDown(2, from + Vec2{5, 0});
  Wait(0.1);
  InputFeed::FingerMove(1, from + Vec2{0, -150});
  InputFeed::FingerMove(2, from + Vec2{0, -300});
  Wait(0.1);
  EXPECT_NEAR(Cap(1).goFlecha->LocalScale().x, 150 / 100.f + 0.4f, 0.05f) << "the arrow follows the first finger";
  InputFeed::FingerUp(1);
  Wait(0.1);
  EXPECT_EQ(shots, 1);
  InputFeed::FingerUp(2);
  Wait(0.1);
  EXPECT_EQ(shots, 1);
}

TEST_F(ChapasTest, ACapSetMovingWithNoNewCollisionIsStillStopped) {
  Cap(1).body->SetVelocity({0, 3});
  Wait(2);
  Pull(1, {0, -100});
  EXPECT_TRUE(Cap(1).tirando);
}

TEST_F(ChapasTest, TheMinimapFollowsTheNearestCheckpointEvenBackwardsAndCrashesSoundTwiceASecondAtMost) {
  const auto& checkpoints = Game().lCheckpoints;
  const auto restAt = [&](std::size_t index) {
    Cap(1).Object().SetPosition(checkpoints[index]->Position());
    Game().ActualizarPosMiniMapa(1);
    return Progress(1);
  };
  const float count = checkpoints.size();
  EXPECT_NEAR(restAt(checkpoints.size() - 1), 1 / count, 1e-4);
  EXPECT_NEAR(restAt(2), 1 - 2 / count, 1e-4);
  EXPECT_NEAR(restAt(5), 1 - 5 / count, 1e-4) << "back to an earlier one";
  EXPECT_NEAR(restAt(0), 1, 1e-4);

  int crashes = 0;
  Audio::OnPlay().Add(*this,
                      [&crashes](const PlayedSound& sound) { crashes += sound.clip == Manager().capCrashAudio; });
  for (const double gap : {0.0, 0.3, 0.3}) {
    Wait(gap);
    Game().SonidoChoque();
  }
  EXPECT_EQ(crashes, 2);
}

// The computer aims its shot at the checkpoint and gives it force in proportion: from half its reach, as hard as a
// 150-pixel drag. Until a checkpoint is within reach it does not shoot, and goes on trying.
TEST_F(ChapasTest, TheComputerShootsStraightAtItsTargetAsHardAsItsDistanceAsksAndWaitsForOne) {
  Start(Juego::Chapas, ModoJuego::Solo);
  const auto speedOnceShot = [this](int player) {
    App().Until([player] { return Cap(player).body->Velocity() != Vec2{}; }, 3);
    return Cap(player).body->Velocity();
  };
  Ctrl_TiradorChapas& computer = *Game().lTiradoresChapas[1];
  EXPECT_FALSE(computer.Object().Get<Image>()->Enabled()) << "the computer's shooter shows no target";
  computer.errorAnguloMax = 0;
  computer.fuerzaErrorMin = computer.fuerzaErrorMax = 1;
  const auto route = Game().lCheckpoints;
  const Ref<GameObject> target = route[route.size() / 2];
  const Vec2 back = glm::normalize(route[route.size() / 2 + 1]->Position() - target->Position());
  Game().lCheckpoints.clear();
  Cap(2).Object().SetPosition(target->Position() + back * (kReach / 2));
  int shots = 0;
  Cap(2).onShot.Add(*this, [&shots] { ++shots; });

  Pull(1, {0, -150});
  InputFeed::FingerUp(1);
  const float human = glm::length(speedOnceShot(1));
  Wait(2.5);
  EXPECT_EQ(shots, 0);

  Game().lCheckpoints = {target};
  const Vec2 shot = speedOnceShot(2);
  EXPECT_EQ(shots, 1);
  EXPECT_NEAR(glm::length(shot) / human, 1, 0.01);
  EXPECT_NEAR(glm::dot(glm::normalize(shot), -back), 1, 1e-4);
}

TEST_F(ChapasTest, TheTestKeysCarryACapThroughEveryCheckpointToTheFinish) {
  InputFeed::SetKey(Key::Left, true);
  Wait(2);
  EXPECT_EQ(Progress(2), 1);
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Fenn), 1);
  EXPECT_EQ(WinsCounted(), 1);
}

// Each press of a test key jumps the cap to the next checkpoint towards the finish.
TEST_F(ChapasTest, EachSidesTestKeysJumpItsCapToTheNextCheckpointsHeldOrOncePerPress) {
  std::array<int, 2> made{};
  for (const auto& [key, name, player, times] : kTestKeyCases) {
    // Out of the way of the other cap, which jumps to the same checkpoints.
    if (player == 2) Cap(1).Object().SetPosition(Where(1) + Vec2{0, -kReach});
    HoldForTestKeyFrames(App(), key);
    const auto& checkpoints = Game().lCheckpoints;
    made[player - 1] += times;
    EXPECT_LT(glm::distance(Where(player), checkpoints[checkpoints.size() - made[player - 1]]->Position()), 1e-3f)
        << name;
  }
}

TEST_F(ChapasTest, FennOnPlayerOnesSideTakesItsCapItsTrailAndItsColours) {
  constexpr Color kFennTrail = Color::Hex(0xF28F00), kFennCap = Color::Hex(0xF59200), kRookCap = Color::Hex(0x00DFF7);
  for (const Character character : {Character::Rook, Character::Fenn}) {
    Start(Juego::Chapas, ModoJuego::MultiLocal, character);
    const Ctrl_GameCapRace& game = Game();
    const bool fenn = character == Character::Fenn;
    EXPECT_EQ(game.p1ChapaSpriteRenderer->sprite, fenn ? game.fennChapaSprite : game.rookChapaSprite);
    EXPECT_EQ(game.p2ChapaSpriteRenderer->sprite, fenn ? game.rookChapaSprite : game.fennChapaSprite);
    EXPECT_EQ(game.p1ChapaSelectorImage->color, fenn ? kFennCap : kRookCap);
    EXPECT_EQ(game.p2ChapaSelectorImage->color, fenn ? kRookCap : kFennCap);
    if (fenn) {
      EXPECT_EQ(game.p1MinimapChapa->color, kFennCap);
      EXPECT_EQ(game.p2MinimapChapa->color, kRookCap);
    }
    for (const int player : kPlayers) {
      const Gradient& trail = (player == 1 ? game.p1TrailRenderer : game.p2TrailRenderer)->gradient;
      const Color color = (player == 1) == fenn ? kFennTrail : kRookCap;
      ASSERT_EQ(trail.stops.size(), 3u);
      for (const auto& [stop, time, alpha] : {std::tuple{0, 0.f, 0.78125f}, {1, 0.935f, 0.5859375f}, {2, 1.f, 0.f}}) {
        EXPECT_EQ(trail.stops[stop].time, time);
        EXPECT_EQ(trail.stops[stop].color, color.WithAlpha(alpha)) << "player " << player << ", stop " << stop;
      }
    }
    EXPECT_TRUE(game.p1ChapaSelectorImage->Object().Active()) << "shown from the countdown on";
  }
}

// Both selectors are hidden from the scene's start, and show once the countdown starts.
TEST_F(ChapasTest, TheSelectorsShowFromTheCountdownOn) {
  GoToMenu(App());
  Tap(NameOf(Juego::Chapas));
  Tap("TwoPlayers");
  ASSERT_TRUE(App().Until([] { return Scenes::Find<Ctrl_GameCapRace>() != nullptr; }, 5));
  const auto shown = [] {
    return std::pair{Game().p1ChapaSelectorImage->Object().Active(), Game().p2ChapaSelectorImage->Object().Active()};
  };
  ASSERT_LT(Manager().estado, MatchStep::kCountdown);
  EXPECT_EQ(shown(), std::pair(false, false)) << "before the countdown";
  ASSERT_TRUE(App().Until([] { return Manager().estado == MatchStep::kCountdown; }, 2));
  EXPECT_EQ(shown(), std::pair(true, true)) << "in the countdown";
}

// The computer waits one to two seconds at rest, then aims within 35 degrees of its checkpoint, with a force between
// three and five quarters of the aimed one. One shot a match, each from half its reach before a checkpoint, in matches
// of different seeds.
TEST_F(ChapasTest, TheComputerWaitsOneToTwoSecondsAndItsAimAndForceAreOffByAtMostItsErrors) {
  struct Shot {
    Vec2 velocity, way;
    double wait;
  };
  const auto shoot = [this](std::uint64_t seed, bool exact) {
    options.run.seed = seed;
    Launch();
    Start(Juego::Chapas, ModoJuego::Solo);
    const double play = Time::Now();
    Ctrl_TiradorChapas& computer = *Game().lTiradoresChapas[1];
    if (exact) {
      computer.errorAnguloMax = 0;
      computer.fuerzaErrorMin = computer.fuerzaErrorMax = 1;
    }
    const auto route = Game().lCheckpoints;
    const Ref<GameObject> target = route[route.size() / 2];
    const Vec2 back = glm::normalize(route[route.size() / 2 + 1]->Position() - target->Position());
    Game().lCheckpoints = {target};
    Cap(2).Object().SetPosition(target->Position() + back * (kReach / 2));
    App().Until([] { return Cap(2).body->Velocity() != Vec2{}; }, 3);
    return Shot{Cap(2).body->Velocity(), -back, Time::Now() - play};
  };
  const float aimed = glm::length(shoot(1, true).velocity);
  float widest = 0, weakest = 2, strongest = 0;
  double soonest = 3, latest = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const Shot shot = shoot(seed, false);
    const float cosine = std::clamp(glm::dot(glm::normalize(shot.velocity), shot.way), -1.f, 1.f);
    widest = std::max(widest, glm::degrees(std::acos(cosine)));
    weakest = std::min(weakest, glm::length(shot.velocity) / aimed);
    strongest = std::max(strongest, glm::length(shot.velocity) / aimed);
    soonest = std::min(soonest, shot.wait);
    latest = std::max(latest, shot.wait);
  }
  EXPECT_LE(widest, 35.01f);
  EXPECT_GT(widest, 25);
  EXPECT_GE(weakest, 0.75f - 1e-3f);
  EXPECT_LT(weakest, 0.85f);
  EXPECT_LE(strongest, 1.25f + 1e-3f);
  EXPECT_GT(strongest, 1.15f);
  // The shot shows after the next step, at most two frames on.
  EXPECT_GE(soonest, 1);
  EXPECT_LT(soonest, 1.2);
  EXPECT_LE(latest, 2 + 2 / 60.0);
  EXPECT_GT(latest, 1.8);
}

// The computer's wait before a shot stands still while game time does.
TEST_F(ChapasTest, TheComputersWaitRunsOnGameTime) {
  Start(Juego::Chapas, ModoJuego::Solo);
  int shots = 0;
  Cap(2).onShot.Add(*this, [&shots] { ++shots; });
  Time::SetScale(0);
  Wait(3);
  EXPECT_EQ(shots, 0) << "the computer shot at time scale 0";
  Time::SetScale(1);
  EXPECT_TRUE(App().Until([&shots] { return shots > 0; }, 2.1));
}

// A shot is watched for stopping from half a second on, and a cap that bursts is put back 1.5 s of game time later.
TEST_F(ChapasTest, AShotIsWatchedAfterHalfASecondAndABurstCapIsBackAfterOneAndAHalfOfGameTime) {
  Ctrl_Chapa& cap = Cap(1);
  double shot = 0;
  cap.onShot.Add(*this, [&shot] { shot = Time::Now(); });
  Pull(1, {0, -100});
  InputFeed::FingerUp(1);
  ASSERT_TRUE(App().Until([&shot] { return shot > 0; }, 1));
  ASSERT_TRUE(App().Until([&cap] { return cap.moviendo; }, 1));
  EXPECT_NEAR(Time::Now() - shot, 0.5, 1.5 / 60);
  ASSERT_TRUE(App().Until([&cap] { return !cap.moviendo; }, 5));

  const Vec2 valid = cap.vPosUltimaValida;
  cap.Object().SetPosition(valid + Vec2{3, 0});
  cap.PosicionInvalida();
  const double burst = Time::Now();
  Time::SetScale(0);
  for (const double until = Time::RealNow() + 3; Time::RealNow() < until;) App().RunFrame();
  Time::SetScale(1);
  EXPECT_FALSE(cap.goCirculo->Active()) << "the wait went on with the time scale at 0";
  ASSERT_TRUE(App().Until([&cap] { return cap.goCirculo->Active(); }, 2));
  EXPECT_NEAR(Time::Now() - burst, 1.5, 1.5 / 60);
  EXPECT_EQ(cap.Object().Position(), valid);
}

// In its first half second a shot cap is not yet watched for stopping, but it is moving: a new touch starts no drag,
// and a collision starts the watch at once.
TEST_F(ChapasTest, AFreshlyShotCapTakesNoDragAndIsWatchedFromItsFirstCollision) {
  Ctrl_Chapa& cap = Cap(1);
  double shot = 0, crash = 0;
  cap.onShot.Add(*this, [&shot] { shot = Time::Now(); });
  cap.onCrash.Add(*this, [&crash] { crash = crash > 0 ? crash : Time::Now(); });
  const Vec2 from = ScreenPointOf(Game().lTiradoresChapas[0]->Object());
  Pull(1, {0, -60});
  InputFeed::FingerUp(1);
  Wait(0.1);
  InputFeed::FingerDown(1, from);
  Wait(0.05);
  EXPECT_FALSE(cap.moviendo);
  EXPECT_FALSE(cap.tirando) << "a touch while the cap moves, however slowly, starts no drag";
  InputFeed::FingerUp(1);
  ASSERT_TRUE(App().Until([&cap] { return !cap.moviendo && cap.body->Velocity() == Vec2{}; }, 5));

  Cap(2).Object().SetPosition(Where(1) + Vec2{0, 2});
  Pull(1, {0, -300});
  InputFeed::FingerUp(1);
  ASSERT_TRUE(App().Until([&crash] { return crash > 0; }, 0.4));
  EXPECT_LT(crash - shot, 0.5);
  EXPECT_TRUE(cap.moviendo) << "a collision in the first half second starts the watch";
}

// Before the countdown has ended, passing a checkpoint does not move the minimap.
TEST_F(ChapasTest, TheMinimapIgnoresCheckpointsUntilTheCountdownHasEnded) {
  const auto& checkpoints = Game().lCheckpoints;
  Manager().countDownEnd = false;
  Game().ChapaCheckPoint(1, *checkpoints.front());
  EXPECT_EQ(Progress(1), 0) << "before the countdown's end";
  Manager().countDownEnd = true;
  Game().ChapaCheckPoint(1, *checkpoints.front());
  EXPECT_NEAR(Progress(1), 1, 1e-4);
}

TEST_F(ChapasTest, FromEveryPointOfEveryRoadTheComputerAimsFurtherOn) {
  const auto maps = Maps();
  for (int map = 1; map <= std::ssize(maps); ++map) {
    const auto& checkpoints = Game().lCheckpoints = Game().CheckpointsOf(map);
    const CentreLine line(maps[map - 1].legs);
    for (float along = 0; along < line.Length() - kRunOut; along += 100) {
      for (const float side : {-1, 0, 1}) {
        Cap(2).Object().SetLocalPosition(line.At(along, side * (kRoadHalfWidth + kCapRadius)).at);
        const GameObject* target = Game().lTiradoresChapas[1]->CalcularCheckPointObj();
        ASSERT_TRUE(target) << map << ", " << along;
        const Vec2 onwards = Direction(90 + line.At(along).rotation);
        EXPECT_GT(glm::dot(target->At() - line.At(along).at, onwards), 0) << map << ", " << along;
      }
    }
    EXPECT_EQ(checkpoints.front()->At(), line.At(line.Length() - kRunOut).at);
  }
}

// A shot sounds the throw; where the cap comes to rest sounds whether it may shoot again or bursts.
TEST_F(ChapasTest, AShotSoundsTheThrowAndItsRestingPlaceTheNextShotOrTheBurst) {
  const ClipBank& clips = Manager();
  const std::string shot = clips.throwAudio.name;
  const auto shoot = [this](Vec2 drag) {
    return [this, drag] {
      Pull(1, drag);
      InputFeed::FingerUp(1);
    };
  };
  ExpectEachStepSounds({{"a shot off the road", shoot({300, 0}), {shot, clips.explosionAudio.name}},
                        {"a short shot along it", shoot({0, -100}), {shot, clips.maybeThrowAudio.name}},
                        {"the computer's way of shooting",
                         [] { Cap(1).TiroCPU(glm::radians(90.f), 20); },
                         {shot, clips.maybeThrowAudio.name}}},
                       2.5);
}

// The race is on one of the three maps, each about as often, with that map's checkpoints.
TEST_F(ChapasTest, TheMapIsDrawnFromTheThreeAlike) {
  constexpr int kDraws = 600;
  std::array<int, 3> drawn{};
  for (int draw = 0; draw < kDraws; ++draw) {
    Game().MapaAleatorio();
    std::vector<int> shown;
    for (int i = 0; i < std::ssize(Game().lMapas); ++i) {
      if (Game().lMapas[i]->ActiveSelf()) shown.push_back(i);
      EXPECT_EQ(Game().lChecksCollecion[i]->ActiveSelf(), Game().lMapas[i]->ActiveSelf()) << "map " << i + 1;
    }
    ASSERT_EQ(shown.size(), 1u) << "one map shows";
    EXPECT_EQ(Game().lCheckpoints, Game().CheckpointsOf(shown[0] + 1)) << "the checkpoints of map " << shown[0] + 1;
    ++drawn.at(shown[0]);
  }
  for (int i = 0; i < 3; ++i) ExpectShare(drawn[i], kDraws, 1.0 / 3, fmt::format("map {}", i + 1));
}

}  // namespace
}  // namespace Chapas
