#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Support/AppTest.h"
#include "Support/Shares.h"
#include "Support/TestKeyCases.h"
#include "_Game/Games/7_Comba/Ctrl_CarrilJumpRope.h"
#include "_Game/Games/7_Comba/Ctrl_SaltoJumpRope.h"
#include "_Game/Games/7_Comba/Ctrl_gameJumpRope.h"
#include "_Game/Games/7_Comba/SideLook.h"
#include "_Game/Games/Tuning.h"

namespace Comba {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct CombaTest : AppTest {
  static Ctrl_gameJumpRope& Game() { return *Scenes::Find<Ctrl_gameJumpRope>(); }
  static Ctrl_CarrilJumpRope& Lane(int player, int number) { return *Game().LanesOf(player)[number - 1]; }

  // A match in which the only pieces are the test's.
  void StartEmpty(ModoJuego mode = ModoJuego::MultiLocal) {
    Start(Juego::Comba, mode);
    Game().StopRoutines();
    Audio::OnPlay().Add(*this, [this](const PlayedSound& sound) { heard.push_back(sound.clip); });
  }

  // Holds a piece still, that many world units above player 1's first button.
  void PlacePiece(float distance) {
    Lane(1, 1).CrearSalto();
    auto& piece = *Lane(1, 1).lSaltos.back();
    piece.fVelocidad = 0;
    piece.Object().SetPosition(Lane(1, 1).goBoton->Position() + Vec2{0, distance});
    Wait(0.05);
  }

  // What a press on that button scores.
  int Press() {
    const int before = Game().lPuntos[0];
    heard.clear();
    Game().ClickBotonP1(1);
    Wait(0.05);
    return Game().lPuntos[0] - before;
  }

  std::vector<AudioClip> heard;
};

// The code's defaults for the computer matter only where no match alone has set them; alone it presses dead on time.
TEST_F(CombaTest, TheTuningNumbersAreTheRulesOwn) {
  const Ctrl_gameJumpRope game;
  ExpectTuning({{"share of pieces that the computer presses for", game.fProbCPU, 100},
                {"spread of its timing", game.fErrorCPUTiempo, 0.1}});
  StartEmpty(ModoJuego::Solo);
  ExpectTuning({{"spread of its timing alone", Game().fErrorCPUTiempo, 0}});
}

// With Fenn as player 1 the two characters change ends: Rook's rises by 1.95 and Fenn's drops by 1.
TEST_F(CombaTest, WithFennTheCharactersChangeEndsByTheirOwnRiseAndDrop) {
  Start(Juego::Comba);
  const float rook = Game().rookContainer->Position().y, fenn = Game().fennContainer->Position().y;
  Launch();
  Start(Juego::Comba, ModoJuego::MultiLocal, Character::Fenn);
  ExpectTuning({{"Rook's rise", Game().rookContainer->Position().y - rook, 1.95},
                {"Fenn's drop", fenn - Game().fennContainer->Position().y, 1}});
}

TEST_F(CombaTest, TheButtonReachesFarEnoughForAllThreeGrades) {
  StartEmpty();
  const ClipBank& clips = Manager();
  for (const auto& [distance, points, clip] : {std::tuple{0.59f, 3, clips.guitarFail},
                                               {-0.61f, 2, clips.guitarAlmostFail},
                                               {1.99f, 2, clips.guitarAlmostFail},
                                               {-2.5f, 1, clips.guitarSuccess}}) {
    PlacePiece(distance);
    EXPECT_EQ(Press(), points) << distance;
    EXPECT_THAT(heard, UnorderedElementsAre(clip, clips.jumpAudio));
  }
  EXPECT_EQ(Game().lPuntosRacha[0], 4);
  PlacePiece(2.01f);
  EXPECT_EQ(Press(), 1 * 2) << "two units off is worth one point, doubled as the fifth hit of a run";

  PlacePiece(0);
  PlacePiece(2.5f);
  PlacePiece(4);
  EXPECT_EQ(Press(), (3 + 1) * 2);
  EXPECT_EQ(Lane(1, 1).lSaltos.size(), 1u);
}

TEST_F(CombaTest, ARunMultipliesUntilAnEmptyPressOrAPassingPieceEndsIt) {
  StartEmpty();
  for (int hit = 0; hit < 26; ++hit) Game().AddPuntos(1, 1, 0);
  EXPECT_EQ(Game().lPuntos[0], 4 * 1 + 7 * 2 + 13 * 3 + 2 * 4);
  EXPECT_EQ(Press(), 0);
  EXPECT_THAT(heard, UnorderedElementsAre(Manager().failAudio, Manager().jumpFallAudio));
  PlacePiece(0);
  EXPECT_EQ(Press(), 3);

  heard.clear();
  Lane(1, 3).CrearSalto();
  Wait(4);
  EXPECT_EQ(Game().lPuntosRacha[0], 0);
  EXPECT_TRUE(Lane(1, 3).lSaltos.empty());
  EXPECT_THAT(heard, UnorderedElementsAre(Manager().failAudio, Manager().jumpFallAudio));
}

TEST_F(CombaTest, BothPlayersGetTheSamePiecesAndSometimesTwoInDifferentLanes) {
  constexpr int kSpawns = 300;
  StartEmpty();
  int pieces = 0;
  for (int spawn = 0; spawn < kSpawns; ++spawn) {
    Game().CrearSaltoAleatorio();
    for (int number = 1; number <= kLanes; ++number) {
      const auto own = std::exchange(Lane(1, number).lSaltos, {}), other = std::exchange(Lane(2, number).lSaltos, {});
      ASSERT_EQ(own.size(), other.size());
      ASSERT_LE(own.size(), 1u);
      pieces += own.size();
    }
  }
  EXPECT_NEAR(pieces, kSpawns * 1.19, kSpawns * 0.07);
}

TEST_F(CombaTest, APauseHoldsThePiecesTheirClockAndTheButtonsAndThePaceStopsAtTwo) {
  Start(Juego::Comba);
  PlacePiece(0);
  Lane(2, 1).CrearSalto();
  const GameObject& rolling = Lane(2, 1).lSaltos.back()->Object();
  Pause();
  const Vec2 held = rolling.Position();
  Wait(3);
  EXPECT_EQ(Press(), 0);
  EXPECT_EQ(rolling.Position(), held);
  EXPECT_EQ(Game().fAceleracion, 1);

  Resume();
  EXPECT_EQ(Press(), 3);
  EXPECT_GT(rolling.Position().y, held.y);
  Game().fAceleracion = 1.985f;
  Wait(3);
  EXPECT_EQ(Game().fAceleracion, 2);
}

TEST_F(CombaTest, TheComputerHitsItsOwnPiecesDeadOnAndItsButtonsTakeNoFingers) {
  StartEmpty(ModoJuego::Solo);
  Game().fProbCPU = 100;
  for (const int player : kPlayers) Lane(player, 2).CrearSalto();
  Wait(4);
  EXPECT_THAT(Game().lPuntos, ElementsAre(0, 3));
  EXPECT_FALSE(Reaches(ScreenPointOf(*Lane(2, 2).goBoton), *Lane(2, 2).goBoton));
}

// The computer's press waits on game time: a time scale of 0 holds it, and a pause, in which game time runs on, does
// not, so a press that falls due in a pause is lost and the piece goes on to pass its button unhit.
TEST_F(CombaTest, TheComputersPressWaitsOnGameTime) {
  for (const bool paused : {false, true}) {
    StartEmpty(ModoJuego::Solo);
    Game().fProbCPU = 100;
    std::array<int, 2> misses{};
    Game().onMiss.Add(*this, [&misses](int player) { ++misses[player - 1]; });
    Lane(2, 1).CrearSalto();
    const Ctrl_SaltoJumpRope& piece = *Lane(2, 1).lSaltos.back();
    ASSERT_TRUE(App().Until([&piece] { return piece.tocandoBoton; }, 5));
    if (paused) {
      App().HoldKey(Key::Escape);
      ASSERT_TRUE(Manager().pauseGame);
      Wait(3);
      App().HoldKey(Key::Escape);
    } else {
      Time::SetScale(0);
      Wait(3);
      EXPECT_THAT(Game().lPuntos, ElementsAre(0, 0)) << "the press came in real time";
      Time::SetScale(1);
    }
    Wait(3);
    EXPECT_THAT(Game().lPuntos, ElementsAre(0, paused ? 0 : 3)) << (paused ? "paused" : "at time scale 0");
    EXPECT_THAT(misses, ElementsAre(0, paused ? 1 : 0)) << (paused ? "paused" : "at time scale 0");
  }
}

// Each press of a test key is worth five points.
TEST_F(CombaTest, EachSidesTestKeysScoreFivePointsHeldOrOncePerPress) {
  StartEmpty();
  for (const auto& [key, name, player, times] : kTestKeyCases) {
    std::vector<int> expected = Game().lPuntos;
    expected[player - 1] += 5 * times;
    HoldForTestKeyFrames(App(), key);
    EXPECT_EQ(Game().lPuntos, expected) << name;
  }
}

// The first wait was taken when the scene began; each later one is the interval divided by the pace reached at the
// spawn before it. The clock counts play alone, so the countdown adds nothing.
TEST_F(CombaTest, EachPieceComesTheIntervalOverThePaceAfterTheOneBefore) {
  Start(Juego::Comba);
  const double play = Time::Now();
  const float interval = Game().tEntreSaltos;
  constexpr float kLonger = 10;
  Game().tEntreSaltos = kLonger;
  std::vector<double> spawns;
  for (float pace = Game().fAceleracion; spawns.size() < 3 && Time::Now() - play < 30;) {
    App().RunFrame();
    if (Game().fAceleracion != pace) spawns.push_back(Time::Now());
    pace = Game().fAceleracion;
  }
  ASSERT_EQ(spawns.size(), 3u);
  EXPECT_NEAR(spawns[0] - play, interval, 0.03);
  EXPECT_NEAR(spawns[1] - spawns[0], kLonger / 1.01f, 0.03);
  EXPECT_NEAR(spawns[2] - spawns[1], kLonger / 1.02f, 0.03);
  EXPECT_FLOAT_EQ(Game().fAceleracion, 1.03f);
}

// Four in five of the computer's own pieces, on time; never one of player 1's, and never in a match of two players.
TEST_F(CombaTest, TheComputerPressesForFourInFiveOfItsPiecesAndForNoOneElse) {
  constexpr int kPieces = 100;
  for (const ModoJuego mode : {ModoJuego::Solo, ModoJuego::MultiLocal}) {
    StartEmpty(mode);
    Game().puntosGanar = std::numeric_limits<int>::max();
    std::array<int, 2> hits{}, misses{};
    Game().onHit.Add(*this, [&hits](const Ctrl_gameJumpRope::Hit& hit) { ++hits[hit.player - 1]; });
    Game().onMiss.Add(*this, [&misses](int player) { ++misses[player - 1]; });
    for (int piece = 0; piece < kPieces; ++piece) {
      for (const int player : kPlayers) Lane(player, 1 + piece % kLanes).CrearSalto();
      Wait(0.5);
    }
    Wait(8);
    const bool solo = mode == ModoJuego::Solo;
    EXPECT_EQ(hits[0], 0);
    EXPECT_EQ(misses[0], kPieces);
    EXPECT_EQ(hits[1] + misses[1], kPieces) << "one press for each piece at most";
    if (solo) {
      EXPECT_NEAR(hits[1], kPieces * 0.8, 8);
    } else {
      EXPECT_EQ(hits[1], 0);
    }
  }
}

TEST_F(CombaTest, TwoWinningHitsInOnePressCountOneWin) {
  StartEmpty();
  Game().puntosGanar = 1;
  PlacePiece(0);
  PlacePiece(1);
  Press();
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Rook), 1);
  EXPECT_EQ(WinsCounted(), 1);
}

TEST_F(CombaTest, FennAsPlayerOneTakesTheBottomEndItsColourAndItsHits) {
  Start(Juego::Comba, ModoJuego::MultiLocal, Character::Fenn);
  const GameObject &rook = Game().animators[0]->Object(), &fenn = Game().animators[1]->Object();
  EXPECT_LT(fenn.Position().y, 0);
  EXPECT_GT(fenn.ToWorld().yAxis.y, 0);
  EXPECT_NEAR(rook.Position().y, -fenn.Position().y, 1e-3);
  EXPECT_EQ(Lane(1, 4).Object().Get<Image>()->color, kFennSide.main);
  const Ctrl_gameJumpRope& game = Game();
  const auto hex = &Color::Hex;
  for (const auto& [image, color] : {std::pair{game.p1Image1, hex(0x5B3200)},
                                     {game.p1Image2, hex(0x5B3200)},
                                     {game.p1Image3, hex(0xF58220)},
                                     {game.p1Image4, hex(0xF58220)},
                                     {game.p1Image5, hex(0xFFF6DD)},
                                     {game.p2Image1, hex(0x0A394B)},
                                     {game.p2Image2, hex(0x0A394B)},
                                     {game.p2Image3, hex(0x00AEEF)},
                                     {game.p2Image4, hex(0x00AEEF)},
                                     {game.p2Image5, hex(0xDBFCFF)}}) {
    EXPECT_EQ(image->color, color) << image->Object().name;
  }
  EXPECT_EQ(Lane(2, 1).Object().Get<Image>()->color, hex(0x00AEEF));

  PlacePiece(0);
  Press();
  EXPECT_TRUE(Game().animators[1]->IsIn("play"));
  EXPECT_FALSE(Game().animators[0]->IsIn("play"));
}

// The first piece of a spawn takes any lane alike, and a second, in 19 spawns of 100, any other lane alike.
TEST_F(CombaTest, EachLaneTakesItsShareOfThePieces) {
  constexpr int kSpawns = 400;
  StartEmpty();
  std::array<int, kLanes> pieces{};
  for (int spawn = 0; spawn < kSpawns; ++spawn) {
    Game().CrearSaltoAleatorio();
    for (int number = 1; number <= kLanes; ++number) {
      pieces[number - 1] += std::exchange(Lane(1, number).lSaltos, {}).size();
      Lane(2, number).lSaltos.clear();
    }
  }
  // A lane has the first piece one spawn in four, and the second in a third of the second pieces of the other three.
  constexpr double kShare = 1.0 / kLanes + 0.19 * (kLanes - 1) / kLanes / (kLanes - 1);
  for (int number = 1; number <= kLanes; ++number) {
    ExpectShare(pieces[number - 1], kSpawns, kShare, fmt::format("a piece in lane {}", number));
  }
}

// With its timing off, the computer presses as often before a piece reaches its button as after, and as often within
// half its error of the right time as beyond it.
TEST_F(CombaTest, TheComputersTimingErrorFallsEvenlyOnBothSidesOfTheButton) {
  constexpr int kPieces = 200;
  constexpr float kError = 0.5f;
  options.fps = 120;
  StartEmpty(ModoJuego::Solo);
  Game().fProbCPU = 100;
  Game().fErrorCPUTiempo = kError;
  Game().puntosGanar = std::numeric_limits<int>::max();
  Ref<Ctrl_SaltoJumpRope> piece;
  std::optional<float> ahead;  // how far the piece still had to go to its button when it was hit
  Game().onHit.Add(*this, [&piece, &ahead](const Ctrl_gameJumpRope::Hit&) {
    const Vec2 button = piece->carril->goBoton->Position(), start = piece->carril->goPosInicio->Position();
    ahead = glm::dot(button - piece->Object().Position(), Normalized(button - start));
  });
  int late = 0, wide = 0;
  for (int each = 0; each < kPieces; ++each) {
    auto& lane = Lane(2, 1 + each % kLanes);
    lane.CrearSalto();
    piece = lane.lSaltos.back();
    ahead.reset();
    ASSERT_TRUE(App().Until([&piece] { return piece->tocandoBoton; }, 5));
    const float reach = glm::length(lane.goBoton->Position() - piece->Object().Position());
    ASSERT_TRUE(App().Until([&ahead] { return ahead.has_value(); }, 5)) << "the computer hits its piece";
    late += *ahead < 0;
    wide += std::abs(*ahead) > kError / 2 * reach;
  }
  ExpectShare(late, kPieces, 0.5, "a press after the piece reaches the button");
  ExpectShare(wide, kPieces, 0.5, "a press off by more than half the error");
}

}  // namespace
}  // namespace Comba
