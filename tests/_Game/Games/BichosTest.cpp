#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Support/AppTest.h"
#include "Support/Shares.h"
#include "_Game/Games/0_Bichos/Ctrl_CreadorPelotas.h"
#include "_Game/Games/0_Bichos/Ctrl_Hipo.h"
#include "_Game/Games/0_Bichos/Ctrl_IndicadorPuntosHipo.h"
#include "_Game/Games/0_Bichos/Ctrl_PelotaHipo.h"

namespace Bichos {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct BichosTest : AppTest {
  static Ctrl_GameHipos& Game() { return *Scenes::Find<Ctrl_GameHipos>(); }
  static Ctrl_Hipo& Hippo(int player) { return Game().HippoOf(player); }

  static void EmptyPond() {
    Game().maxPelotas = 0;
    for (const auto& ball : std::exchange(Game().lPelotas, {})) ball->Object().Destroy();
  }

  // It lies still in front of that player's mouth.
  static void Serve(int player, int value, Character face) {
    const auto& spawner = *Scenes::Find<Ctrl_CreadorPelotas>();
    auto& object = spawner.goNodoPelotas->Instantiate(spawner.pfPelotas.front(), Hippo(player).Object().Position());
    auto& ball = *object.Get<Ctrl_PelotaHipo>();
    ball.iValor = value;
    ball.characterTarget = face;
    Game().lPelotas.push_back(ball);
  }

  // Waits drawn at random between two bounds: none outside them, to a frame, and spread over most of the range.
  static void ExpectDrawnBetween(const std::vector<double>& gaps, double low, double high) {
    const auto [shortest, longest] = std::ranges::minmax(gaps);
    constexpr double kFrame = 1.0 / 60;
    EXPECT_GE(shortest, low - kFrame) << "a wait shorter than the shortest";
    EXPECT_LE(longest, high + kFrame) << "a wait longer than the longest";
    EXPECT_GT(longest - shortest, 0.45 * (high - low)) << "the waits are drawn at random";
    // Over a couple of hundred waits some come near either bound, so a range that was narrowed shows too.
    const double nearBound = (high - low) / 20 + kFrame;
    EXPECT_LE(shortest, low + nearBound) << "no wait comes near the shortest";
    EXPECT_GE(longest, high - nearBound) << "no wait comes near the longest";
  }

  // Which players' hippos bite when a finger lands that many pixels above the middle. The finger stays there.
  std::vector<int> BitersAfterTouchAt(float y) {
    InputFeed::FingerDown(++fingers, Camera::Main()->WorldToScreen({}) + Vec2{0, y});
    Wait(0.05);
    std::vector<int> biters;
    std::ranges::copy_if(kPlayers, back_inserter(biters), [](int player) { return Hippo(player).comiendo; });
    Wait(1);
    return biters;
  }

  static std::vector<Vec2> BallPositions() {
    std::vector<Vec2> positions;
    for (const auto& ball : Game().lPelotas) positions.push_back(ball->Object().Position());
    return positions;
  }

  int fingers = 0;
};

TEST_F(BichosTest, ATouchBitesOnceForItsOwnHalfWhateverHandsAreResting) {
  Start(Juego::Bichos);
  EXPECT_THAT(BitersAfterTouchAt(0), ElementsAre(1));
  EXPECT_THAT(BitersAfterTouchAt(1), ElementsAre(2));
  EXPECT_THAT(BitersAfterTouchAt(-600), ElementsAre(1));
  Hippo(2).cpu = true;
  EXPECT_THAT(BitersAfterTouchAt(600), ElementsAre());
}

// The score plate jigs "point" for a ball worth something and "wrong" for one worth nothing, and the label's sound
// goes by the points: one, more than one, or none.
TEST_F(BichosTest, ABallScoresOnlyInABiteAndDoubleIfItShowsTheEatersFace) {
  Start(Juego::Bichos, ModoJuego::MultiLocal, Character::Fenn);
  EmptyPond();
  std::vector<AudioClip> heard;
  Audio::OnPlay().Add(Game(), [&heard](const PlayedSound& sound) { heard.push_back(sound.clip); });
  using Clip = AudioClip ClipBank::*;
  struct Case {
    int player, value;
    Character face;
    const char *label, *score, *jig;
    Clip clip;
  };
  for (const Case& row : {Case{1, 1, Character::None, "+1", "1/50", "point", &ClipBank::audio1Puntos},
                          {1, 1, Character::Fenn, "+2", "3/50", "point", &ClipBank::audio2Puntos},
                          {1, 1, Character::Rook, "+1", "4/50", "point", &ClipBank::audio1Puntos},
                          {1, 0, Character::None, "+0", "4/50", "wrong", &ClipBank::audioNPuntos},
                          {2, 1, Character::Rook, "+2", "2/50", "point", &ClipBank::audio2Puntos},
                          {2, 1, Character::Fenn, "+1", "3/50", "point", &ClipBank::audio1Puntos}}) {
    Serve(row.player, row.value, row.face);
    Wait(0.1);
    ASSERT_EQ(Game().lPelotas.size(), 1u);
    heard.clear();
    Hippo(row.player).Comer();
    Wait(0.5);
    EXPECT_TRUE(Game().lPelotas.empty());
    EXPECT_EQ(Hippo(row.player).txtPuntos->Text(), row.score);
    const GameObject& label = Scenes::Find<Ctrl_IndicadorPuntosHipo>()->Object();
    EXPECT_EQ(label.LocalScale(), Vec2(2)) << "the label of " << row.label;
    EXPECT_EQ(label.LocalRotation(), row.player == 2 ? 180 : 0) << "the top hippo's label reads from the top";
    EXPECT_TRUE(Hippo(row.player).txtPuntosAnimator->IsIn(row.jig))
        << "the score plate of a ball showing " << row.label;
    EXPECT_THAT(heard, Contains(Manager().*row.clip)) << "the sound of " << row.label;
    for (const Clip other : {&ClipBank::audio1Puntos, &ClipBank::audio2Puntos, &ClipBank::audioNPuntos}) {
      if (other != row.clip) {
        EXPECT_THAT(heard, Not(Contains(Manager().*other))) << "the sound of " << row.label;
      }
    }
    Wait(0.8);
    EXPECT_FALSE(Scenes::Find<Ctrl_IndicadorPuntosHipo>());
  }
}

// -1 has a colour of its own whichever hippo loses it; other figures take their hippo's colour, and a label told of
// a hippo that does not exist stays as it was.
TEST_F(BichosTest, APointsLabelShowsItsFigureInTheColourOfItsHippo) {
  Start(Juego::Bichos);
  auto& label = *Hippo(1).Object().Instantiate(Game().pfPuntos).Get<Ctrl_IndicadorPuntosHipo>();
  label.color1 = Color::Hex(0x111111);
  label.color2 = Color::Hex(0x222222);
  label.colorN = Color::Hex(0x333333);
  struct Case {
    int points, hippo;
    const char* text;
    Color color;
  };
  for (const Case& row : {Case{-1, kTopHippo, "-1", label.colorN},
                          {-1, kBottomHippo, "-1", label.colorN},
                          {3, kTopHippo, "+3", label.color1},
                          {0, kBottomHippo, "+0", label.color2},
                          {5, 3, "+0", label.color2}}) {
    label.SetPuntos(row.points, row.hippo);
    EXPECT_EQ(label.txtPuntos->Text(), row.text) << row.points << " for hippo " << row.hippo;
    EXPECT_EQ(label.txtPuntos->style.color, row.color) << row.points << " for hippo " << row.hippo;
  }
}

// R gives every ball in play a push of its own, and leaves alone a ball that has not yet left its log.
TEST_F(BichosTest, TheRKeyStirsTheBallsInPlayOnly) {
  Start(Juego::Bichos);
  EmptyPond();
  Serve(1, 1, Character::None);
  Serve(2, 1, Character::None);
  Ctrl_PelotaHipo &inPlay = *Game().lPelotas.front(), &inLog = *Game().lPelotas.back();
  inPlay.iniciado = true;
  inPlay.Object().SetPosition({});  // in the middle, where the current is still
  for (Ctrl_PelotaHipo* ball : {&inPlay, &inLog}) ball->body->SetVelocity({});
  App().RunFrame();
  ASSERT_EQ(inPlay.body->Velocity(), Vec2{});
  App().HoldKey(Key::R);
  App().RunFrame();
  EXPECT_NE(inPlay.body->Velocity(), Vec2{}) << "R pushes a ball in play";
  EXPECT_EQ(inLog.body->Velocity(), Vec2{}) << "R leaves a ball in its log";
}

TEST_F(BichosTest, WithFennAsPlayerOneTheHipposSwapSkinsAndTheScoresTakeEachSidesColour) {
  Start(Juego::Bichos, ModoJuego::MultiLocal, Character::Fenn);
  EXPECT_EQ(Game().p1Skeleton->SkinName(), "Fenn");
  EXPECT_EQ(Game().p2Skeleton->SkinName(), "Rook");
  EXPECT_EQ(Game().hipo1->txtPuntos->style.color, Color::Hex(0x123EE1));  // the top one
  EXPECT_EQ(Game().hipo2->txtPuntos->style.color, Color::Hex(0xFF861D));
}

// They give points whether play runs or not, here in a pause.
TEST_F(BichosTest, TheTestKeysScoreForTheirOwnHippoEvenWhilePlayIsHeld) {
  Start(Juego::Bichos);
  Pause();
  ASSERT_FALSE(Manager().iniciado);
  App().HoldKey(Key::S);
  App().HoldKey(Key::D);
  App().HoldKey(Key::D);
  EXPECT_EQ(Hippo(1).puntos, 1);
  EXPECT_EQ(Hippo(2).puntos, 2);
}

// Alone, the top hippo is the computer's. It bites again between 0.1 and 0.6 s after each bite ends, never looking
// at the balls.
TEST_F(BichosTest, TheComputerBitesAgainATenthToSixTenthsOfASecondAfterEachBite) {
  Start(Juego::Bichos, ModoJuego::Solo);
  EmptyPond();
  ASSERT_TRUE(Hippo(2).cpu);
  ASSERT_FALSE(Hippo(1).cpu);
  std::vector<double> gaps;
  while (gaps.size() < 200) {
    ASSERT_TRUE(App().Until([] { return !Hippo(2).comiendo; }, 2));
    const double ended = Time::Now();
    ASSERT_TRUE(App().Until([] { return Hippo(2).comiendo; }, 2));
    gaps.push_back(Time::Now() - ended);
  }
  ExpectDrawnBetween(gaps, 0.1, 0.6);
}

// Each spawner tries again 0.2 to 1.5 s of game time after each try.
TEST_F(BichosTest, ASpawnerTriesForABallEveryFifthOfASecondToOneAndAHalfSeconds) {
  Start(Juego::Bichos);
  const auto spawners = Scenes::FindAll<Ctrl_CreadorPelotas>();
  for (std::size_t i = 1; i < spawners.size(); ++i) spawners[i]->StopRoutines();
  std::vector<double> made;
  while (made.size() < 201) {
    EmptyPond();  // so that the pond never fills
    Game().maxPelotas = 1;
    App().RunFrame();
    if (!Game().lPelotas.empty()) made.push_back(Time::Now());
  }
  std::vector<double> gaps;
  for (std::size_t i = 1; i < made.size(); ++i) gaps.push_back(made[i] - made[i - 1]);
  ExpectDrawnBetween(gaps, 0.2, 1.5);
}

TEST_F(BichosTest, AnUntouchedPondFillsUpAndItsBallsKeepRollingInsideIt) {
  Start(Juego::Bichos);
  Wait(30);
  ASSERT_EQ(Game().lPelotas.size(), 20u);
  float speeds = 0;
  for (const auto& ball : Game().lPelotas) {
    EXPECT_LT(glm::length(ball->Object().Position()) * kPixelsPerUnit, 530);
    speeds += glm::length(ball->body->Velocity()) * kPixelsPerUnit;
  }
  EXPECT_GT(speeds / 20, 80);
}

// Every bite stirs the pond, so a stir that leaned at all would carry the balls towards one of the hippos.
TEST_F(BichosTest, StirringThePondFavoursNoWay) {
  Start(Juego::Bichos);
  EmptyPond();
  Serve(1, 1, Character::None);
  Ctrl_PelotaHipo& ball = *Game().lPelotas.front();
  ball.iniciado = true;
  constexpr int kStirs = 20000;
  Vec2 lean{};
  for (int stir = 0; stir < kStirs; ++stir) {
    ball.Object().SetPosition({});  // in the middle, where the current is still
    ball.body->SetVelocity({});
    Game().EmpujarPelotas();
    App().Until([&ball] { return ball.body->Velocity() != Vec2{}; }, 0.1);
    lean += Normalized(ball.body->Velocity()) / float(kStirs);
  }
  EXPECT_LT(glm::length(lean), 0.03f);
}

TEST_F(BichosTest, APauseHoldsTheBallsTheSpawnersAndTheComputerEvenIfABiteEndsInIt) {
  Start(Juego::Bichos, ModoJuego::Solo);
  Wait(2);
  Pause();
  Wait(0.5);
  const auto held = BallPositions();
  Hippo(1).AnimacionTerminadaComer();
  EXPECT_FALSE(App().Until([] { return Hippo(2).comiendo; }, 3));
  ASSERT_EQ(BallPositions().size(), held.size());
  for (std::size_t i = 0; i < held.size(); ++i) EXPECT_LT(glm::distance(BallPositions()[i], held[i]), 1e-3);

  const Ref<Ctrl_PelotaHipo> ball = Game().lPelotas.front();
  const Vec2 velocity = ball->previousVelocity;
  ASSERT_NE(velocity, Vec2{});
  Manager().pauseGame = false;
  App().Until([&] { return ball->previousVelocity == Vec2{}; }, 1);
  EXPECT_EQ(ball->body->Velocity(), velocity);
}

TEST_F(BichosTest, TwoWinningBitesThatLandInAPauseCountOneWin) {
  Start(Juego::Bichos);
  EmptyPond();
  Pause();
  for (const int player : {2, 1}) {
    Hippo(player).puntos = 49;
    Serve(player, 1, Character::None);
    Hippo(player).Comer();
    Wait(0.05);
  }
  Wait(3);
  EXPECT_EQ(Hippo(1).puntos, 50);
  EXPECT_TRUE(EndWindowIsOpen());
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Fenn), 1);
  EXPECT_EQ(WinsCounted(), 1);
}

// A bite sounds one of the bites, and a ball eaten in it sounds what it scored once its label shows.
TEST_F(BichosTest, EachBiteSoundsABiteAndWhatItAte) {
  Start(Juego::Bichos);
  EmptyPond();
  const ClipBank& clips = Manager();
  const std::string bite = "games/bichos/comer";
  const auto eat = [this](int value, Character face) {
    return [this, value, face] {
      Serve(1, value, face);
      Wait(0.1);
      Hippo(1).Comer();
    };
  };
  ExpectEachStepSounds({{"a bite at nothing", [] { Hippo(1).Comer(); }, {bite}},
                        {"a plain ball", eat(1, Character::None), {bite, clips.audio1Puntos.name}},
                        {"a ball with the eater's face", eat(1, Character::Rook), {bite, clips.audio2Puntos.name}},
                        {"a ball with the rival's face", eat(1, Character::Fenn), {bite, clips.audio1Puntos.name}},
                        {"a ball worth nothing", eat(0, Character::None), {bite, clips.audioNPuntos.name}}},
                       1);
}

// A force given by hand is the yardstick: the pond's drag and the ball's mass slow every push alike. A ball enters
// play with a push of 200, each bite pushes the balls with 100, and a spawner launches a ball with 200.
TEST_F(BichosTest, EachPushOfABallIsAsHardAsItsRuleSays) {
  Start(Juego::Bichos);
  for (auto* spawner : Scenes::FindAll<Ctrl_CreadorPelotas>()) spawner->StopRoutines();
  EmptyPond();
  Serve(1, 1, Character::None);
  Ctrl_PelotaHipo& ball = *Game().lPelotas.front();
  // The speed that a push leaves on a still ball in the middle, where the current is still; a push whose way is
  // drawn as nothing is drawn again.
  const auto speedAfter = [this, &ball](const std::function<void()>& push) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      ball.Object().SetPosition({});
      ball.body->SetVelocity({});
      push();
      if (App().Until([&ball] { return ball.body->Velocity() != Vec2{}; }, 0.1)) {
        return glm::length(ball.body->Velocity());
      }
    }
    return 0.f;
  };
  ball.iniciado = true;
  const float yardstick = speedAfter([&ball] { ball.body->AddForce({100, 0}); });
  ASSERT_GT(yardstick, 0);
  EXPECT_NEAR(speedAfter([] { Game().EmpujarPelotas(); }) / yardstick, 1, 0.01) << "a bite's push is 100";

  const auto& chute = Scenes::Find<Ctrl_CreadorPelotas>()->Object().Position();
  const float entry = speedAfter([&ball, &chute, this] {
    ball.iniciado = false;
    ball.collider->SetTrigger(true);
    ball.Object().SetPosition(chute);
    Wait(0.05);
    ball.Object().SetPosition({});  // out of the log at once
    ball.body->SetVelocity({});
  });
  EXPECT_TRUE(ball.iniciado);
  EXPECT_NEAR(entry / yardstick, 2, 0.02) << "the push into play is 200";

  Game().maxPelotas = 2;
  auto& spawner = *Scenes::Find<Ctrl_CreadorPelotas>();
  spawner.CrearPelota();
  spawner.StopRoutines();
  const Ctrl_PelotaHipo& launched = *Game().lPelotas.back();
  ASSERT_TRUE(App().Until([&launched] { return launched.body->Velocity() != Vec2{}; }, 0.1));
  EXPECT_NEAR(glm::length(launched.body->Velocity()) / yardstick, 2, 0.02) << "the launch down the log is 200";
}

// A mouthful is counted out one ball at a time: each label shows up to 0.2 s after its ball was eaten.
TEST_F(BichosTest, EachPointsLabelShowsUpToAFifthOfASecondAfterItsBall) {
  Start(Juego::Bichos);
  EmptyPond();
  std::vector<double> delays;
  while (delays.size() < 200) {
    for (int ball = 0; ball < 20; ++ball) Serve(1, 0, Character::None);  // worth nothing, so that no one wins
    Wait(0.1);
    Hippo(1).Comer();
    ASSERT_TRUE(App().Until([] { return Game().lPelotas.size() < 20; }, 1));
    ASSERT_TRUE(Game().lPelotas.empty()) << "the mouthful is eaten at once";
    const double eaten = Time::Now();
    for (std::size_t shown = 0; shown < 20;) {
      App().RunFrame();
      const std::size_t now = Scenes::FindAll<Ctrl_IndicadorPuntosHipo>().size();
      for (; shown < now; ++shown) delays.push_back(Time::Now() - eaten);
      ASSERT_LT(Time::Now() - eaten, 1) << "a label never showed";
    }
    Wait(1.5);  // the labels are gone and the bite is over
  }
  ExpectDrawnBetween(delays, 0, 0.2);
}

// A spawner draws each of its six templates alike: three plain balls, one with each face and one of mud.
TEST_F(BichosTest, ASpawnerDrawsEachKindOfBallByItsShareOfTheMix) {
  constexpr int kBalls = 600;
  Start(Juego::Bichos);
  for (auto* spawner : Scenes::FindAll<Ctrl_CreadorPelotas>()) spawner->StopRoutines();
  EmptyPond();
  Game().maxPelotas = kBalls;
  auto& spawner = *Scenes::Find<Ctrl_CreadorPelotas>();
  for (int ball = 0; ball < kBalls; ++ball) spawner.CrearPelota();
  spawner.StopRoutines();  // each try started the wait for the next
  ASSERT_EQ(Game().lPelotas.size(), std::size_t(kBalls));
  const struct {
    const char* kind;
    int value;
    Character face;
    double share;
  } kinds[] = {{"plain", 1, Character::None, 3.0 / 6},
               {"Rook's", 1, Character::Rook, 1.0 / 6},
               {"Fenn's", 1, Character::Fenn, 1.0 / 6},
               {"mud", 0, Character::None, 1.0 / 6}};
  for (const auto& [kind, value, face, share] : kinds) {
    const auto count = std::ranges::count_if(
        Game().lPelotas, [&](const auto& ball) { return ball->iValor == value && ball->characterTarget == face; });
    ExpectShare(int(count), kBalls, share, fmt::format("a {} ball", kind));
  }
}

}  // namespace
}  // namespace Bichos
