/*
 * Drives the balloon-tapping game through whole matches and checks tap counts, balloon size,
 * sounds, pauses and the win tally. Taps enter in three ways: straight into the game object,
 * through a player's on-screen button, or by a held key, and the solo and pause rules treat these
 * differently. Sending taps runs no frame, so the tests let time pass before they look for a burst
 * or an end. The computer taps by itself only in solo matches, where player 2's count moves
 * without input.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Support/AppTest.h"
#include "_Game/Games/2_Globo/AT_Button.h"
#include "_Game/Games/2_Globo/AT_GameManager.h"

namespace Globo {
namespace {

struct GloboTest : AppTest {
  static AT_GameManager& Game() { return *AT_GameManager::Instance(); }
  // Calls the game directly, past the buttons and their solo and pause checks. All the taps land
  // between two frames, however many there are.
  static void Taps(int player, int count) {
    for (int tap = 0; tap < count; ++tap) Game().PressButton(player, {});
  }
  // Returns a reference, so a player without a button ends in an exception instead of a null for
  // the caller to test.
  static AT_Button& ButtonOf(int player) {
    for (AT_Button* button : Scenes::Everything().GetAll<AT_Button>(true)) {
      if (button->m_playerIndex == player) return *button;
    }
    throw std::runtime_error("no button");
  }
  static std::size_t TapEffects() { return Game().tapsLayer->Children().size(); }
};

TEST_F(GloboTest, EachTapGrowsTheBalloonUntilTheLastBurstsItAndWinsOnce) {
  Start(Juego::Globo);
  struct Step {
    int taps;
    float scale;
  };
  int done = 0;
  // The totals are cumulative, so the loop sends 1, then 74, then 74 more taps. Each tap adds
  // 2/150 to a scale that starts at 1: 75 taps give 1 + 150/150 = 2.
  for (const auto [taps, scale] : {Step{1, 1 + 2.f / 150}, {75, 2}, {149, 1 + 2 * 149.f / 150}}) {
    Taps(1, taps - done);
    done = taps;
    EXPECT_FLOAT_EQ(Game().p1Balloon->LocalScale().x, scale) << taps;
  }
  // Growth is capped: 400 taps would otherwise give 1 + 800/150, about 6.33.
  EXPECT_FLOAT_EQ(Game().BalloonScale(400), 3);
  Wait(0.1);
  EXPECT_FALSE(Game().Decided());
  Taps(1, 1);
  // The size is read before another frame runs, the burst and the end only after the wait.
  EXPECT_FLOAT_EQ(Game().p1Balloon->LocalScale().x, 3);
  Wait(0.1);
  EXPECT_EQ(Game().m_state, AT_STATE::END);
  EXPECT_FALSE(Game().p1Balloon->Active());
  EXPECT_TRUE(Game().p1Explosion->Active() && Game().p1Celebration->Active());
  EXPECT_TRUE(Game().p2Balloon->Active());
  // Once the match has ended taps are dropped, so player 2's count stays at 0 despite 200 presses.
  Taps(2, 200);
  EXPECT_EQ(Game().numberofTapsP2, 0);
  EXPECT_TRUE(App().Until(EndWindowIsOpen, 3));
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Rook), 1);
  EXPECT_EQ(WinsCounted(), 1);
}

// Every tap is heard, the computer's too; the celebration only once, though the goal test goes on finding the goal.
TEST_F(GloboTest, EveryTapIsHeardAndTheCelebrationOnce) {
  Start(Juego::Globo);
  int taps = 0, celebrations = 0;
  Audio::OnPlay().Add(Game(), [&](const PlayedSound& sound) {
    taps += sound.clip == Manager().fireTapAudio;
    celebrations += sound.clip == Manager().fireCelebrationAudio;
  });
  Taps(1, 3);
  Taps(2, 2);
  EXPECT_EQ(taps, 5) << "a tap's sound";
  Taps(1, 147);
  Wait(1);
  EXPECT_EQ(celebrations, 1) << "the celebration";
}

TEST_F(GloboTest, BalloonsThatBothBurstInOneFrameGoToPlayerOne) {
  Start(Juego::Globo, ModoJuego::MultiLocal, Character::Fenn);
  Taps(1, 150);
  // No frame runs between the two bursts, so the game finds both counts at 150 together. Player 1
  // plays Fenn here, and a total of one win rules out a win for each side.
  Taps(2, 150);
  EXPECT_TRUE(App().Until(EndWindowIsOpen, 3));
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Fenn), 1);
  EXPECT_EQ(WinsCounted(), 1);
}

TEST_F(GloboTest, AloneThePlayerTwoButtonIsDeadTheKeysStillTapAndTheComputerLeavesNoSparkle) {
  Start(Juego::Globo, ModoJuego::Solo);
  Wait(1);
  const int computer = Game().numberofTapsP2;
  // Taps fall at 0, 0.35 and 0.70 s; the fourth is due at 1.05 s, just after the key check below.
  EXPECT_EQ(computer, 3);  // at once, then every 0.35 s
  EXPECT_EQ(TapEffects(), 0u);

  ButtonOf(2).OnPointerDown({});
  EXPECT_EQ(Game().numberofTapsP2, computer);
  App().HoldKey(Key::Right);
  EXPECT_EQ(Game().numberofTapsP2, computer + 1);

  ButtonOf(1).OnPointerDown({});
  EXPECT_EQ(Game().numberofTapsP1, 1);
  EXPECT_EQ(TapEffects(), 1u);
  Wait(0.6);
  EXPECT_EQ(TapEffects(), 0u);
}

TEST_F(GloboTest, APauseHoldsTheButtonsAndTheComputerAndPlayGoesOnFromThere) {
  Start(Juego::Globo, ModoJuego::Solo);
  Wait(1.1);
  Pause();
  const int computer = Game().numberofTapsP2;
  const float size = Game().p2Balloon->LocalScale().x;
  ButtonOf(1).OnPointerDown({});
  Wait(5);
  EXPECT_EQ(Game().numberofTapsP1, 0);
  EXPECT_EQ(Game().numberofTapsP2, computer);
  EXPECT_EQ(Game().p2Balloon->LocalScale().x, size);

  Resume();
  // No wait is needed here: the computer has tapped again by the time Resume() returns.
  EXPECT_GT(Game().numberofTapsP2, computer);
  ButtonOf(1).OnPointerDown({});
  EXPECT_EQ(Game().numberofTapsP1, 1);
}

// Test keys count at any time before the end, but a finish that they reach while play is held waits for it.
TEST_F(GloboTest, AFinishByTheKeysBeforePlayOrInAPauseEndsOnceWhenPlayRuns) {
  for (const bool paused : {false, true}) {
    Start(Juego::Globo, ModoJuego::Solo);
    if (paused) {
      Pause();
    } else {
      Manager().CargarJuegoAct(true);
      ASSERT_TRUE(App().Until([] { return Manager().estado == MatchStep::kCountdown; }, 10));
    }
    // One short of the goal, so the key alone has to complete it.
    Game().numberofTapsP1 = Game().numerOfTapsToAchieve - 1;
    App().HoldKey(Key::Up);
    Wait(0.2);
    EXPECT_EQ(Game().numberofTapsP1, Game().numerOfTapsToAchieve);
    EXPECT_FALSE(Manager().gameEnd);
    EXPECT_FALSE(Game().Decided());
    if (paused) Resume();
    EXPECT_TRUE(App().Until(EndWindowIsOpen, 10)) << paused;
    EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Rook), 1);
    EXPECT_EQ(WinsCounted(), 1);
    // Clears the tally so that the second round can expect exactly one win again.
    Manager().ResetWinsPlayerpref(0);
  }
}

TEST_F(GloboTest, WithFennAsPlayerOneTheFacesChangeOver) {
  Start(Juego::Globo, ModoJuego::MultiLocal, Character::Fenn);
  EXPECT_EQ(Game().p1Image->sprite, Game().fennBaseSsprite);
  EXPECT_EQ(Game().p2Image->sprite, Game().rookBaseSsprite);
  EXPECT_TRUE(Game().animatorP1->Object().Active() && Game().animatorP2->Object().Active());
}

// The computer's first tap comes as play starts and each next one 0.35 s of game time later.
TEST_F(GloboTest, TheComputerTapsEveryThirtyFiveHundredthsOfASecond) {
  Start(Juego::Globo, ModoJuego::Solo);
  ASSERT_EQ(Game().numberofTapsP2, 1);
  std::vector<double> taps{Time::Now()};
  while (taps.size() < 10) {
    const int before = Game().numberofTapsP2;
    App().RunFrame();
    if (Game().numberofTapsP2 != before) taps.push_back(Time::Now());
  }
  for (std::size_t i = 1; i < taps.size(); ++i) EXPECT_NEAR(taps[i] - taps[i - 1], 0.35, 1.0 / 60) << i;
  // Ten taps span nine gaps, 3.15 s. The tolerance is that of a single gap, so small delays must
  // not add up: gaps of 0.36 s would each pass above, yet miss here by 0.09 s.
  EXPECT_NEAR(taps.back() - taps.front(), 9 * 0.35, 1.0 / 60);
}

// Every tap of either side sounds the fire; the first burst sounds the celebration, and only once.
TEST_F(GloboTest, EachTapSoundsTheFireAndOnlyTheFirstEndTheCelebration) {
  Start(Juego::Globo);
  const std::string tap = Manager().fireTapAudio.name, celebration = Manager().fireCelebrationAudio.name;
  ExpectEachStepSounds({{"player 1 taps", [] { Taps(1, 1); }, {tap}},
                        {"player 2 taps", [] { Taps(2, 1); }, {tap}},
                        {"player 1's last tap bursts the balloon",
                         [] {
                           // Jumps to one short of the goal so that this step makes a single tap
                           // sound. The steps share one match, and the two after it rely on this
                           // burst having ended it.
                           Game().numberofTapsP1 = Game().numerOfTapsToAchieve - 1;
                           Taps(1, 1);
                         },
                         {tap, celebration}},
                        {"a tap after the end", [] { Taps(2, 1); }, {}},
                        {"the end called again", [] { Game().TerminarPartida(1); }, {}}},
                       0.2);
}

}  // namespace
}  // namespace Globo
