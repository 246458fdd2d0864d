#include "Engine/Audio/Audio.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Support/AppTest.h"
#include "Support/Shares.h"
#include "Support/TestKeyCases.h"
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBarra.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBola.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBumper.h"
#include "_Game/Games/9_Pinball/Layout.h"
#include "_Game/Games/Tuning.h"

namespace Pinball {
namespace {

struct PinballTest : AppTest {
  void Begin(ModoJuego mode = ModoJuego::MultiLocal) { Start(Juego::Pinball, mode); }

  static Ctrl_GamePinball& Game() { return *Scenes::Find<Ctrl_GamePinball>(); }
  static Ctrl_PinballBola& Ball() { return *Game().bola; }
  static Ctrl_PinballBumper& Cannon() { return *Game().goCanon->Get<Ctrl_PinballBumper>(); }
  static int Goals() { return Game().puntosP1 + Game().puntosP2; }
  static Vec2 BallAt() { return Ball().Object().At(); }
  static float BallSpeed() { return glm::length(Ball().body->Velocity()); }

  static Ctrl_PinballBarra& Flipper(bool top, bool left) {
    const auto all = Scenes::FindAll<Ctrl_PinballBarra>();
    return **std::ranges::find_if(
        all, [&](const auto* flipper) { return flipper->posArriba == top && flipper->posIzquierda == left; });
  }

  static void Throw(Vec2 from, Vec2 velocity = {}) {
    Ball().Object().SetAt(from);
    Ball().body->SetVelocity(velocity);
  }

  bool AwaitServe() {
    return App().Until([] { return Manager().IsLive(); }, 2);
  }
};

TEST_F(PinballTest, TheTuningNumbersAreTheRulesOwn) {
  Begin();
  ExpectTuning({{"goals that lose", Game().puntosMax, 5},
                {"speed limit", Ball().velMax, 10},
                {"speed limit at a serve", Ball().velMaxIni, 10},
                {"its growth in a second", Ball().velMaxDelta, 0.1},
                {"cannon's spin", std::abs(Cannon().velRotacion), 180}});
  for (const Ctrl_PinballBarra* flipper : Scenes::FindAll<Ctrl_PinballBarra>()) {
    ExpectTuning({{"flipper's swing", flipper->velRotacion, 150}, {"computer's reach", flipper->distMaxIA, 1.4}});
  }
  ASSERT_TRUE(AwaitServe());
  ExpectTuning({{"middle piece's sideways speed", std::abs(Game().goBumper->Get<Body>()->Velocity().x), 1}});
  // The scene sets its own angles, sense and travel; these are what the code gives a flipper and a piece without.
  const Ctrl_PinballBarra flipper;
  const Ctrl_PinballBumper piece;
  ExpectTuning({{"a flipper's rest angle", flipper.anguloIni, 310},
                {"its raised angle", flipper.anguloMax, 210},
                {"its sense", flipper.dir, 1},
                {"a middle piece's travel", piece.posXMax, 320}});
}

// A force given by hand is the yardstick, since the ball's mass and drag are the scene's. The pull away from the
// centre line is 1500 for each second of frames, and the cannon's shot a force of 5000.
TEST_F(PinballTest, ThePullAndTheCannonsShotAreAsStrongAsTheirFigures) {
  Begin();
  ASSERT_TRUE(AwaitServe());
  Game().goBumper->SetActive(false);
  Ball().velMax = 1000;  // so that no speed is cut
  const auto speedAfter = [this](double seconds, Vec2 handForcePerSecond) {
    Throw({0, -200});
    App().RunFrame();
    Throw({0, -200});
    for (const double until = Time::Now() + seconds; Time::Now() < until;) {
      Ball().body->AddForce(handForcePerSecond * Time::Delta());
      App().RunFrame();
    }
    return BallSpeed();
  };
  const float pulled = speedAfter(0.5, {});
  ASSERT_GT(pulled, 0.2f);
  EXPECT_LT(speedAfter(0.5, {0, 1500}), 0.02f * pulled) << "a hand's 1500 a second upwards holds a pulled ball still";

  Game().goBumper->SetActive(false);
  Game().goCanon->SetActive(true);
  const auto shotSpeed = [this](const std::function<void()>& shoot) {
    Throw({0, -300});
    App().RunFrame();
    Throw({0, -300});
    shoot();
    EXPECT_TRUE(App().Until([] { return BallSpeed() > 1; }, 0.1));
    return BallSpeed();
  };
  const float byHand = shotSpeed([] { Ball().body->AddForce({5000, 0}); });
  EXPECT_NEAR(shotSpeed([] { Cannon().DispararBola(); }) / byHand, 1, 0.02) << "the cannon's shot is 5000";
}

// The burst at a goal lasts 2 s.
TEST_F(PinballTest, AGoalsBurstLastsTwoSeconds) {
  Begin();
  ASSERT_TRUE(AwaitServe());
  Throw({0, -690}, {0, -5});
  ASSERT_TRUE(App().Until([] { return Scenes::FindByName("GoalEffect") != nullptr; }, 1));
  const double burst = Time::Now();
  ASSERT_TRUE(App().Until([] { return Scenes::FindByName("GoalEffect") == nullptr; }, 3));
  EXPECT_NEAR(Time::Now() - burst, 2, 0.05);
}

TEST_F(PinballTest, TheScorerIsServedTheMiddlePiecesTakeTurnsAndFiveGoalsAgainstLose) {
  Begin();
  for (int goal = 0; goal < 9; ++goal) {
    ASSERT_TRUE(AwaitServe());
    EXPECT_EQ(Game().goCanon->Active(), goal % 2 == 1);
    EXPECT_EQ(Game().goBumper->Active(), goal % 2 == 0);
    const float towardsGoal = goal % 2 ? 1 : -1;
    EXPECT_TRUE(goal == 0 || BallAt().y * towardsGoal > 0);
    Throw({0, towardsGoal * 690}, {0, towardsGoal * 5});
    Wait(0.2);
  }
  EXPECT_EQ(Game().puntosP1, 5);
  EXPECT_EQ(Game().puntosP2, 4);
  Wait(3.5);
  EXPECT_TRUE(EndWindowIsOpen());
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Fenn), 1);
}

// A player's test keys count a goal against the other side: one a serve, however long held.
TEST_F(PinballTest, EachSidesTestKeysScoreOneGoalAServe) {
  Begin();
  for (const auto& [key, name, player, times] : kTestKeyCases) {
    ASSERT_TRUE(AwaitServe());
    const std::array before{Game().puntosP1, Game().puntosP2};
    App().HoldKey(key, 0.5);
    const std::array after{Game().puntosP1, Game().puntosP2};
    EXPECT_EQ(after[player - 1], before[player - 1]) << name;
    EXPECT_EQ(after[2 - player], before[2 - player] + 1) << name;
  }
}

// The speed limit grows by a tenth in each second of live play and not in a pause; the next serve comes 1.5 s after
// the goal, with the limit back at 10.
TEST_F(PinballTest, TheSpeedLimitGrowsInPlayAndAServeComesOneAndAHalfSecondsAfterTheGoalWithItAfresh) {
  Begin();
  ASSERT_TRUE(AwaitServe());
  Game().goBumper->SetActive(false);
  const float first = Ball().velMax;
  for (const double until = Time::Now() + 2; Time::Now() < until;) {
    Throw({0, -100});
    App().RunFrame();
  }
  EXPECT_NEAR(Ball().velMax - first, 0.2f, 0.01f);
  Pause();
  const float paused = Ball().velMax;
  Wait(2);
  EXPECT_EQ(Ball().velMax, paused);
  Resume();

  Game().AddPunto(1);
  const double goal = Time::Now();
  ASSERT_TRUE(AwaitServe());
  EXPECT_NEAR(Time::Now() - goal, 1.5, 0.02);
  EXPECT_FLOAT_EQ(Ball().velMax, 10);
}

TEST_F(PinballTest, FennOnPlayerOnesSideTakesItsBackItsGradientAndTheOtherSidesFlippers) {
  for (const Character character : {Character::Rook, Character::Fenn}) {
    Start(Juego::Pinball, ModoJuego::MultiLocal, character);
    const Ctrl_GamePinball& game = Game();
    const bool fenn = character == Character::Fenn;
    EXPECT_EQ(game.p1BackSpriteRenderer->sprite, fenn ? game.fennBackSprite : game.rookBackSprite);
    EXPECT_EQ(game.p2BackSpriteRenderer->sprite, fenn ? game.rookBackSprite : game.fennBackSprite);
    if (fenn) {
      EXPECT_EQ(game.p1BackGradientSpriteRenderer->color, Color::Hex(0xFD0A00));
      EXPECT_EQ(game.p2BackGradientSpriteRenderer->color, Color::Hex(0x001F3F));
      EXPECT_TRUE(game.bgSpriteRenderer->flipX && game.bgSpriteRenderer->flipY);
      EXPECT_EQ(game.bgSpriteRenderer->Object().Position(), game.bgReverseRefenrence->Position());
    }
    // The inner parts are the first renderer of each flipper, the outer the second.
    const Color inner1 = fenn ? game.p2PalaInteriorMaterial : game.p1PalaInteriorMaterial;
    const Color outer1 = fenn ? game.p2PalaExteriorMaterial : game.p1PalaExteriorMaterial;
    const Color inner2 = fenn ? game.p1PalaInteriorMaterial : game.p2PalaInteriorMaterial;
    const Color outer2 = fenn ? game.p1PalaExteriorMaterial : game.p2PalaExteriorMaterial;
    for (const auto& [part, color] : {std::pair{game.p1Pala1MeshRenderer1, inner1},
                                      {game.p1Pala2MeshRenderer1, inner1},
                                      {game.p1Pala1MeshRenderer2, outer1},
                                      {game.p1Pala2MeshRenderer2, outer1},
                                      {game.p2Pala1MeshRenderer1, inner2},
                                      {game.p2Pala2MeshRenderer1, inner2},
                                      {game.p2Pala1MeshRenderer2, outer2},
                                      {game.p2Pala2MeshRenderer2, outer2}}) {
      EXPECT_EQ(part->color, color) << part->Object().name << (fenn ? " with Fenn" : " with Rook");
    }
  }
}

TEST_F(PinballTest, APauseBetweenServesDelaysTheServeAndAllowsNoSecondGoal) {
  Begin();
  Throw({0, -300}, {8, 0});
  App().HoldKey(Key::Up);
  Pause();
  Wait(3);
  Resume();
  EXPECT_FALSE(Manager().iniciado);
  App().HoldKey(Key::Up);
  Game().AddPunto(2);
  EXPECT_EQ(Goals(), 1);

  ASSERT_TRUE(AwaitServe());
  Wait(0.1);
  EXPECT_LT(BallSpeed(), 1) << "the serve kept the last rally's speed";
}

TEST_F(PinballTest, ABallThatEntersAGoalAsTheGamePausesCountsAndIsServedAgain) {
  options.fps = 30;  // every frame has a step, which comes before the ball freezes
  Begin();
  Throw({0, kGoalLine + kBallRadius + 2}, {0, -5});
  App().HoldKey(Key::Escape);
  ASSERT_TRUE(Manager().pauseGame);
  EXPECT_EQ(Game().puntosP1, 1);
  Wait(1);
  Resume();
  EXPECT_TRUE(AwaitServe());
  EXPECT_TRUE(Ball().Object().Active());
}

TEST_F(PinballTest, ATapSwingsOneFlipperAllTheWayAndAPauseHoldsItAndTheBall) {
  Begin();
  auto& flipper = Flipper(false, true);
  InputFeed::FingerDown(1, {100, 600});
  Wait(0.1);
  for (const auto* each : Scenes::FindAll<Ctrl_PinballBarra>()) EXPECT_EQ(each->pulsado, each == &flipper);
  InputFeed::FingerUp(1);

  App().HoldKey(Key::Escape);
  Wait(0.1);
  const float angle = flipper.Object().Rotation();
  const Vec2 ball = BallAt();
  EXPECT_LT(angle, flipper.anguloMax - 10);
  Wait(2);
  EXPECT_EQ(flipper.Object().Rotation(), angle);
  EXPECT_EQ(BallAt(), ball);

  App().HoldKey(Key::Escape);
  EXPECT_TRUE(App().Until([&] { return flipper.anguloAct >= flipper.anguloMax; }, 0.7));
  Wait(0.6);
  EXPECT_NEAR(flipper.anguloAct, flipper.anguloIni, 3.1);
}

TEST_F(PinballTest, TheBallFallsAwayFromTheCentreLineAndIsHeldToItsSpeedLimit) {
  Begin();
  ASSERT_TRUE(AwaitServe());
  Game().goBumper->SetActive(false);
  for (const auto& [height, falls] : {std::pair{-200.f, -1.f}, {200.f, 1.f}}) {
    Throw({0, height});
    Wait(0.1);
    EXPECT_GT(Ball().body->Velocity().y * falls, 0.05f) << height;
  }
  // Level with the line, from rest: held for a frame first, so that no push of the last place is still to come.
  Manager().pauseGame = true;
  App().RunFrame();
  Throw({0, 0});
  Ball().velocity = {};
  Manager().pauseGame = false;
  App().RunFrame();
  App().RunFrame();
  EXPECT_GT(Ball().body->Velocity().y, 0) << "a ball level with the centre line is pushed up";

  Ball().velMax = 10.5f;
  Throw({0, -100}, 12.f * Direction(30));
  App().RunFrame();
  EXPECT_NEAR(BallSpeed(), 10.5f, 0.2f);
  EXPECT_NEAR(Ball().body->Velocity().x / BallSpeed(), std::cos(glm::radians(30.f)), 0.05f);
}

// The two lines through the table's centre belong to no quarter, so a touch right on one presses no flipper.
TEST_F(PinballTest, ATouchOnALineBetweenTheQuartersPressesNoFlipper) {
  Begin();
  for (const auto* flipper : Scenes::FindAll<Ctrl_PinballBarra>()) {
    const Vec2 centre = flipper->cam->WorldToScreen(flipper->objCentro->Position());
    const Vec2 inside{flipper->posIzquierda ? -100.f : 100.f, flipper->posArriba ? 100.f : -100.f};
    for (const auto& [offset, pressed] :
         {std::pair{inside, true}, {inside * Vec2{0, 1}, false}, {inside * Vec2{1, 0}, false}, {Vec2{}, false}}) {
      EXPECT_EQ(flipper->TouchDentroArea({.position = centre + offset}), pressed)
          << "top " << flipper->posArriba << ", left " << flipper->posIzquierda << ", off the centre by " << offset.x
          << ", " << offset.y;
    }
  }
}

// The lever sounds once for each press, however long it is held.
TEST_F(PinballTest, TwoFingersPressBothFlippersOfTheirEndAndEachSoundsOnce) {
  Begin();
  int levers = 0;
  Audio::OnPlay().Add(*this, [&levers](const PlayedSound& sound) { levers += sound.clip == Manager().leverAudio; });
  InputFeed::FingerDown(1, {100, 600});
  InputFeed::FingerDown(2, {980, 600});
  Wait(0.5);
  for (const auto* each : Scenes::FindAll<Ctrl_PinballBarra>()) EXPECT_EQ(each->pulsado, !each->posArriba);
  EXPECT_EQ(levers, 2);
  InputFeed::FingerUp(1);
  Wait(0.1);
  InputFeed::FingerDown(1, {100, 600});
  Wait(0.1);
  EXPECT_EQ(levers, 3);
  InputFeed::FingerUp(1);
  InputFeed::FingerUp(2);
}

// A pause clears every press, even of a finger that stays down, and the end of the match stops the middle piece.
TEST_F(PinballTest, APauseClearsThePressesAndTheEndStopsTheMiddlePiece) {
  Begin();
  ASSERT_TRUE(AwaitServe());
  InputFeed::FingerDown(1, {100, 600});
  Wait(0.1);
  ASSERT_TRUE(Flipper(false, true).pulsado);
  App().HoldKey(Key::Escape);
  Wait(0.1);
  EXPECT_FALSE(Flipper(false, true).pulsado) << "a held finger in a pause";
  App().HoldKey(Key::Escape);
  InputFeed::FingerUp(1);
  Wait(0.5);

  const GameObject& bumper = *Game().goBumper;
  Game().TerminarPartida(1);
  Wait(0.1);
  const Vec2 at = bumper.Position();
  Wait(1);
  EXPECT_EQ(bumper.Position(), at) << "the bumper after the end";
}

// A ball kept just within reach: the computer swings at once, and swings again only once its lockout has passed.
TEST_F(PinballTest, TheComputerSwingsAtANearBallAndThenWaitsForItsLockout) {
  Begin(ModoJuego::Solo);
  ASSERT_TRUE(AwaitServe());
  auto& flipper = Flipper(true, true);
  ASSERT_TRUE(flipper.CPUcontrol);
  EXPECT_FLOAT_EQ(flipper.distMaxIA, 1.4f);
  std::vector<double> swings;
  flipper.onPressChanged.Add(*this, [&swings](bool pressed) {
    if (pressed) swings.push_back(Time::RealNow());
  });
  const auto keepBallAt = [&](float distance, double seconds) {
    const double until = Time::RealNow() + seconds;
    while (Time::RealNow() < until) {
      Ball().Object().SetPosition(flipper.Object().Position() + Vec2{0, distance});
      Ball().body->SetVelocity({});
      App().RunFrame();
    }
  };
  keepBallAt(1.2f, 2);
  ASSERT_GE(swings.size(), 3u);
  for (std::size_t i = 1; i < swings.size(); ++i) EXPECT_GE(swings[i] - swings[i - 1], 0.2 - 0.02) << i;
  EXPECT_GE(flipper.distMaxIA, 0.8f);
  EXPECT_LE(flipper.distMaxIA, 1.5f);

  keepBallAt(1.6f, 0.5);  // beyond any reach
  swings.clear();
  keepBallAt(1.6f, 1);
  EXPECT_TRUE(swings.empty());
  EXPECT_FALSE(flipper.pulsado);
}

// A flipper that is up already is held pressed for the first 0.1 s of a computer's swing alone, and each swing
// draws the next reach from 0.8 to 1.5.
TEST_F(PinballTest, TheComputerHoldsARaisedFlipperATenthOfASecondAndDrawsEachReachAfresh) {
  Begin(ModoJuego::Solo);
  ASSERT_TRUE(AwaitServe());
  auto& flipper = Flipper(true, true);
  double pressedAt = 0;
  std::vector<double> holds;
  flipper.onPressChanged.Add(*this, [&](bool pressed) {
    if (pressed) pressedAt = Time::RealNow();
    if (!pressed) holds.push_back(Time::RealNow() - pressedAt);
  });
  const auto frameWithBallAt = [this, &flipper](Vec2 at) {
    Ball().Object().SetPosition(at);
    Ball().body->SetVelocity({});
    flipper.Object().SetRotation(flipper.anguloMax);
    App().RunFrame();
  };
  std::vector<float> reaches;
  while (reaches.size() < 200) {
    while (!flipper.cpuPuedeActivar || flipper.CPURecienActivado) frameWithBallAt(Game().goPosIniP1->Position());
    const std::size_t swings = holds.size();
    while (holds.size() == swings) frameWithBallAt(flipper.Object().Position() + Vec2{0, 0.5f});
    // The release waits for the next step to see the flipper up, and for the frame after it.
    ASSERT_GE(holds.back(), 0.1 - 0.01) << "a raised flipper let go before the lockout";
    ASSERT_LE(holds.back(), 0.1 + 0.04) << "a raised flipper held past the lockout";
    while (!flipper.cpuPuedeActivar) frameWithBallAt(Game().goPosIniP1->Position());
    reaches.push_back(flipper.distMaxIA);
  }
  const auto [shortest, longest] = std::ranges::minmax(reaches);
  EXPECT_GE(shortest, 0.8f) << "a reach below the shortest";
  EXPECT_LE(longest, 1.5f) << "a reach beyond the longest";
  EXPECT_LE(shortest, 0.84f) << "no reach comes near the shortest";
  EXPECT_GE(longest, 1.46f) << "no reach comes near the longest";
}

// With the game stopped by a time scale of 0, the lockout still runs out, and the computer draws its new reach.
TEST_F(PinballTest, TheComputersLockoutRunsOnRealTime) {
  Begin(ModoJuego::Solo);
  ASSERT_TRUE(AwaitServe());
  auto& flipper = Flipper(true, true);
  Ball().Object().SetPosition(flipper.Object().Position() + Vec2{0, 1.2f});
  App().RunFrame();
  ASSERT_TRUE(flipper.CPURecienActivado);
  Ball().Object().SetPosition(Game().goPosIniP1->Position());
  Time::SetScale(0);
  const double until = Time::RealNow() + 0.3;
  while (Time::RealNow() < until) App().RunFrame();
  const float reach = flipper.distMaxIA;
  Time::SetScale(1);
  EXPECT_NE(reach, 1.4f) << "still locked out";
  EXPECT_GE(reach, 0.8f);
  EXPECT_LE(reach, 1.5f);
}

TEST_F(PinballTest, TheCannonFiresWhatItCatchesEvenIfAPauseComesWithTheShot) {
  options.fps = 120;  // most frames have no step, so the ball may freeze before the shot has acted
  Begin();
  Game().AddPunto(1);
  ASSERT_TRUE(AwaitServe());
  for (int shot = 0; shot < 3; ++shot) {
    Throw({0, -300});
    Wait(0.1);
    Throw(Game().goCanon->At());
    ASSERT_TRUE(App().Until([] { return Cannon().bolaAtrapada; }, 0.1));
    ASSERT_TRUE(App().Until([] { return !Cannon().bolaAtrapada; }, 1));
    App().HoldKey(Key::Escape);
    Wait(0.5);
    App().HoldKey(Key::Escape);
    ASSERT_TRUE(AwaitServe());
    Wait(0.05);
    EXPECT_GT(BallSpeed(), 4);
    Throw({0, -200});
    Wait(0.4);
  }
}

TEST_F(PinballTest, AFlipSendsTheBallToTheOtherHalfAndAnIdleFlipperDoesNot) {
  Begin();
  Game().goBumper->SetActive(false);
  const auto crosses = [this] { return App().Until([] { return BallAt().y > 0; }, 2.5); };
  Throw(kServePoint);
  ASSERT_TRUE(App().Until([] { return BallAt().y < -400; }, 2));
  InputFeed::FingerDown(1, {100, 600});
  EXPECT_TRUE(crosses());
  InputFeed::FingerUp(1);
  Throw(kServePoint);
  EXPECT_FALSE(crosses());
}

// The computer flips at the top, and a finger that comes and goes at the bottom.
TEST_F(PinballTest, AFastBallNeverLeavesTheTable) {
  Begin(ModoJuego::Solo);
  Dice dice(7);
  for (int shot = 0; shot < 60; ++shot) {
    Game().puntosP1 = Game().puntosP2 = 0;
    ASSERT_TRUE(AwaitServe());
    Ball().velMax = 40;
    Throw({dice.Float(-250, 250), dice.Chance(0.5f) ? 300 : -300}, 40.f * Direction(dice.Float(0, 360)));
    InputFeed::FingerDown(1, {dice.Float(0, 1080), 600});
    const auto escaped = [] { return std::abs(BallAt().x) > (std::abs(BallAt().y) > 560 ? kWall.back().x : 474); };
    ASSERT_FALSE(App().Until(escaped, 0.5)) << "shot " << shot;
    InputFeed::FingerUp(1);
  }
}

// A goal sounds once for its serve, and a flipper once for each press.
TEST_F(PinballTest, AGoalAndAFlipperPressEachSoundTheirClipOnce) {
  Begin();
  ASSERT_TRUE(AwaitServe());
  const std::string goal = Manager().golAudio.name, lever = Manager().leverAudio.name;
  ExpectEachStepSounds({{"a goal", [] { Game().AddPunto(1); }, {goal}},
                        {"a second goal of the same serve", [] { Game().AddPunto(2); }, {}},
                        {"a finger on a flipper, held",
                         [] {
                           InputFeed::FingerDown(1, {100, 600});
                         },
                         {lever}},
                        {"the finger lifted", [] { InputFeed::FingerUp(1); }, {}}},
                       0.3);
}

// Play opens with a serve from either end alike, and every serve sends the middle piece one way or the other, to the
// left in 49 draws of 100.
TEST_F(PinballTest, TheOpeningServesEndAndTheMiddlePiecesWayAreDrawn) {
  constexpr int kDraws = 1000;
  Begin();
  ASSERT_TRUE(AwaitServe());
  const auto& bumper = *Game().goBumper->Get<Ctrl_PinballBumper>();
  int fromTop = 0, leftwards = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    Game().Iniciar();
    const Vec2 ball = Ball().Object().Position();
    ASSERT_TRUE(ball == Game().goPosIniP1->Position() || ball == Game().goPosIniP2->Position()) << "a serve point";
    fromTop += ball == Game().goPosIniP2->Position();
    leftwards += bumper.body->Velocity().x < 0;
  }
  ExpectShare(fromTop, kDraws, 0.5, "the opening serve from the top end");
  ExpectShare(leftwards, kDraws, 0.49, "the middle piece sent to the left");
}

// The cannon fires at an angle drawn from the whole circle, so each quarter of it takes a quarter of the shots.
TEST_F(PinballTest, TheCannonFiresEachQuarterOfTheCircleAlike) {
  constexpr int kShots = 400;
  Begin();
  ASSERT_TRUE(AwaitServe());
  Game().goBumper->SetActive(false);
  Game().goCanon->SetActive(true);
  std::array<int, 4> quarters{};
  for (int shot = 0; shot < kShots; ++shot) {
    Throw({0, -300});
    Cannon().DispararBola();
    ASSERT_TRUE(App().Until([] { return BallSpeed() > 1; }, 0.1)) << "the shot moves the ball";
    // The shot is fired at 90 degrees past the angle drawn; the pull away from the centre line is too weak to turn
    // the first step's motion by a degree.
    const Vec2 way = Ball().body->Velocity();
    const float drawn = std::fmod(glm::degrees(std::atan2(way.y, way.x)) - 90 + 720, 360.f);
    ++quarters[std::min(int(drawn / 90), 3)];
  }
  for (int quarter = 0; quarter < 4; ++quarter) {
    ExpectShare(quarters[quarter], kShots, 0.25,
                fmt::format("a shot between {} and {} degrees", 90 * quarter, 90 * (quarter + 1)));
  }
}

}  // namespace
}  // namespace Pinball
