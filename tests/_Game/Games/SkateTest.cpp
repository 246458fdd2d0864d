#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/Audio/AudioManager.h"
#include "Support/AppTest.h"
#include "Support/Shares.h"
#include "_Game/Games/3_Skate/HR_JumpButton.h"
#include "_Game/Games/3_Skate/HR_Player.h"
#include "_Game/Games/3_Skate/HR_RunButton.h"
#include "_Game/Games/3_Skate/HR_TrackManager.h"
#include "_Game/Games/3_Skate/HR_TrackPart.h"
#include "_Game/Games/Tuning.h"
#include "_Game/Scripts/GameManager/GameManager_Sports.h"

namespace Skate {
namespace {

struct SkateTest : AppTest {
  SkateTest() { Start(Juego::Skate); }

  static HR_GameManager& Game() { return *HR_GameManager::Instance(); }
  static HR_TrackManager& Track(int player = 1) { return *Game().m_trackmanagers[player - 1]; }
  static bool CanRun() { return Track().m_RunButton->m_cg->interactable; }
  static HR_TrackPart& HurdlePart() { return *Track().m_trackParts[2]->Get<HR_TrackPart>(); }
  static float AheadOfHorse(const GameObject& part) {
    return part.LocalPosition().x - Track().m_playerRT->LocalPosition().x;
  }

  // Holds player 1's horse at that speed until the condition holds.
  void Gallop(float speed, const std::function<bool()>& until) {
    const auto ride = [&] {
      if (until()) return true;
      Track().SetMoving(true);
      Track().m_speed = Track().m_targetSpeed = speed;
      return false;
    };
    ASSERT_TRUE(App().Until(ride, 30));
  }

  // Comes up to the next hurdle at speed 3, and gives the speed that is left beyond it.
  float TakeHurdle(std::optional<float> jumpSecondsBefore) {
    const auto ahead = [] { return AheadOfHorse(HurdlePart().Object()) + HurdlePart().m_obstacle->Object().At().x; };
    Gallop(3, [&] { return ahead() > 1500; });
    EXPECT_TRUE(HurdlePart().m_obstacle->Object().Get<Animator>()->IsIn("standing")) << "a hurdle stands up again";
    Gallop(3, [&] { return ahead() < 900 * jumpSecondsBefore.value_or(0.2f); });
    if (jumpSecondsBefore) Game().PressJumpButton(1);
    App().Until([&] { return ahead() < -100 || Track().m_speed < 2; }, 3);
    return Track().m_speed;
  }
};

// The computer's pace and the cost of a hit come by difficulty, from the easiest (0) to the hardest (4).
TEST_F(SkateTest, TheTuningNumbersAreTheRulesOwn) {
  const auto& game = Game();
  ExpectTuning({{"track parts to the finish", game.m_trackPartsToFinish, 25},
                {"parts between obstacles", game.m_obstacleInterval, 3},
                {"scroll for a unit of speed", game.m_baseMovement, 150},
                {"highest target speed", game.m_speedLimit, 5},
                {"speed change in a step", game.m_speedChangePace, 0.005},
                {"first scenery layer's divisor", game.parallaxSpeedDivisor1, 2000},
                {"second scenery layer's divisor", game.parallaxSpeedDivisor2, 3000},
                {"player 1's scroll multiplier", Track(1).speedMult, 2},
                {"player 2's scroll multiplier", Track(2).speedMult, 2}});
  const float taps[] = {0.3f, 0.27f, 0.24f, 0.21f, 0.18f}, hits[] = {0.32f, 0.29f, 0.26f, 0.23f, 0.2f};
  for (int difficulty = 0; difficulty < 5; ++difficulty) {
    EXPECT_FLOAT_EQ(game.m_IApressRates.at(difficulty), taps[difficulty]) << "computer's taps at " << difficulty;
    EXPECT_FLOAT_EQ(game.m_obstacleHitPenalties.at(difficulty), hits[difficulty]) << "hit's cost at " << difficulty;
  }
}

TEST_F(SkateTest, ThePaceOfTapsSetsTheTargetAndWithoutThemTheHorseHalts) {
  Game().PressRunButton(1);
  Wait(0.25);
  EXPECT_FALSE(Track().m_isMoving);
  Game().PressRunButton(1);
  EXPECT_NEAR(Track().m_targetSpeed, 3.75f, 1e-3);
  Wait(0.8);
  EXPECT_NEAR(Track().m_speed, 0.2f, 0.006);
  EXPECT_TRUE(Track().m_JumpButton->m_cg->interactable);
  Wait(1.5);
  EXPECT_FALSE(Track().m_isMoving);
  EXPECT_FALSE(Track().m_JumpButton->m_cg->interactable);
  EXPECT_EQ(Track(2).Progress(), 0);
}

TEST_F(SkateTest, OnlyAWellTimedJumpClearsAndEachShowingOfAHurdleCostsOneHit) {
  int thuds = 0;  // a hurdle is heard as it is hit, and again as it falls
  Audio::OnPlay().Add(Game(),
                      [&thuds](const PlayedSound& sound) { thuds += sound.clip == Manager().obstacleHitAudio; });
  EXPECT_NEAR(TakeHurdle(0.5f), 3, 0.01);
  EXPECT_EQ(thuds, 0);
  EXPECT_NEAR(TakeHurdle(1.2f), 3 * 0.26f, 0.03);
  Wait(0.6);
  EXPECT_EQ(thuds, 2);
  EXPECT_NEAR(TakeHurdle(0.19f), 3 * 0.26f, 0.03);
  Preferences::SetInt(GameManager_Sports::GetGameDifficultyPlayerPref(OlympicGames::HORSE_RIDING), 40);
  EXPECT_NEAR(TakeHurdle(std::nullopt), 3 * 0.2f, 0.03);
}

TEST_F(SkateTest, TheCourseHasAHurdleOnEveryThirdPartAndEndsOnTheTwentyFifth) {
  std::set<std::string> hurdleSigns;
  Gallop(20, [&] {
    for (const auto* part : Track().Object().GetAll<HR_TrackPart>()) {
      if (part->m_isObstacle && AheadOfHorse(part->Object()) < 0) hurdleSigns.insert(part->m_distanceLabelTxt->Text());
    }
    return Game().Decided();
  });
  EXPECT_THAT(hurdleSigns, testing::UnorderedElementsAre("220", "190", "160", "130", "100", "70", "40", "10"));
  for (const auto* part : Track().Object().GetAll<HR_TrackPart>()) {
    if (part->m_isFinish) {
      EXPECT_EQ(part->m_distanceLabelTxt->Text(), "") << "the finish has no distance";
    }
  }
  EXPECT_EQ(Track().Progress(), 1);
  EXPECT_TRUE(Game().victoryBot->Active());
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Rook), 1);
}

// Each track's scenery scrolls with its horse's speed, the far layer slower and the top track's the other way, and a
// pause holds it.
TEST_F(SkateTest, TheSceneryScrollsWithItsHorseAndStandsInAPause) {
  Track(1).m_speed = 2;
  Track(2).m_speed = 3;
  const auto offsets = [] {
    std::array<float, 4> x{};
    for (const int layer : {0, 1}) {
      x[layer] = Game().parallaxBot->Child(layer).Get<Image>()->textureRect.min.x;
      x[2 + layer] = Game().parallaxTop->Child(layer).Get<Image>()->textureRect.min.x;
    }
    return x;
  };
  const auto start = offsets();
  Wait(1);
  const auto moved = offsets();
  // In a second: speed x 150 x 2, over 2000 for the near layer and 3000 for the far one.
  const std::array<float, 4> rates{0.3f, 0.2f, -0.45f, -0.3f};
  for (std::size_t i = 0; i < rates.size(); ++i) EXPECT_NEAR(moved[i] - start[i], rates[i], 0.015f) << "layer " << i;
  Pause();
  const auto paused = offsets();
  Wait(1);
  EXPECT_EQ(offsets(), paused) << "the scenery in a pause";
}

// The legs go at the horse's speed while it runs, stand still in a pause, and at rest the animation is at its own pace.
TEST_F(SkateTest, TheHorsesLegsGoAtItsSpeed) {
  const Animator& legs = *Track().m_player->m_animator;
  Gallop(2.5f, [&legs] { return legs.speed == 2.5f; });
  EXPECT_TRUE(legs.Bool("isRunning"));
  Track().SetMoving(false);
  Wait(0.1);
  EXPECT_EQ(legs.speed, 1) << "at rest";
  EXPECT_FALSE(legs.Bool("isRunning"));
  Pause();
  EXPECT_EQ(legs.speed, 0) << "in a pause";
  Resume();
  EXPECT_EQ(legs.speed, 1) << "at rest after a pause";
}

// Player 1's keys and player 2's each spur their own horse and make its track scroll a hundred times faster; Space
// makes both jump.
TEST_F(SkateTest, TheTestKeysSpurEachHorseAndSpaceMakesBothJump) {
  App().HoldKey(Key::W, 0.2);
  EXPECT_EQ(Track(1).speedMult, 200);
  EXPECT_TRUE(Track(1).m_isMoving);
  EXPECT_EQ(Track(2).speedMult, 2);
  App().HoldKey(Key::Right);
  EXPECT_EQ(Track(2).speedMult, 200);
  EXPECT_TRUE(Track(2).m_isMoving);
  App().HoldKey(Key::Space);
  EXPECT_TRUE(Track(1).m_isJumping && Track(2).m_isJumping);
}

// A jump holds the speed and takes both of the player's buttons away for 1 s of game time.
TEST_F(SkateTest, AJumpLastsOneSecond) {
  Gallop(1, [] { return Track().m_speed > 0; });
  Game().PressJumpButton(1);
  Wait(0.95);
  EXPECT_TRUE(Track().m_isJumping);
  EXPECT_FALSE(CanRun());
  EXPECT_FLOAT_EQ(Track().m_RunButton->m_cg->Alpha(), 0.2f) << "a button that does not answer is faded";
  Wait(0.1);
  EXPECT_FALSE(Track().m_isJumping);
  EXPECT_TRUE(CanRun());
  EXPECT_FLOAT_EQ(Track().m_RunButton->m_cg->Alpha(), 1);
}

TEST_F(SkateTest, APauseHoldsAJumpAndTheButtonsComeBackHoweverItEnds) {
  for (const bool byBackKey : {false, true}) {
    Gallop(1, [] { return Track().m_speed > 0; });
    Game().PressJumpButton(1);
    Pause();
    const float progress = Track().Progress(), jumped = Game().p1Animator->StateTime();
    Wait(2);
    EXPECT_EQ(Track().Progress(), progress);
    EXPECT_EQ(Game().p1Animator->StateTime(), jumped);
    EXPECT_FALSE(Track().m_RunButton->Object().Active());

    byBackKey ? App().HoldKey(Key::Escape) : Resume();
    Wait(1);
    EXPECT_GT(Track().Progress(), progress);
    EXPECT_TRUE(CanRun() && Track().m_RunButton->Object().Active());
  }
}

TEST_F(SkateTest, AJumpThatLandsAfterTheFinishLeavesTheButtonsOff) {
  Game().PressJumpButton(1);
  Game().ArrivedToFinish(Track(2));
  Wait(2);
  EXPECT_FALSE(CanRun());
  EXPECT_TRUE(Game().victoryTop->Active());
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Fenn), 1);
}

TEST_F(SkateTest, ARaceWonByTheTestKeysBeforeItStartsCountsOnce) {
  Manager().CargarJuegoAct(true);
  Wait(0.1);
  Track().speedMult = 200;
  Gallop(1, [] { return Game().Decided(); });
  ASSERT_LT(Manager().estado, MatchStep::kPlay);
  App().HoldKey(Key::Up, 6);
  EXPECT_TRUE(App().Until(EndWindowIsOpen, 3));
  EXPECT_EQ(WinsCounted(), 1);
  EXPECT_EQ(Game().m_state, HR_STATE::END);
}

using SkateAloneTest = AppTest;

// The computer's pace follows the riding difficulty, read at each of its taps; a stored value past the hardest counts
// as the hardest.
TEST_F(SkateAloneTest, TheComputerTapsAtThePaceOfTheRidingDifficulty) {
  Start(Juego::Skate, ModoJuego::Solo);
  const char* key = GameManager_Sports::GetGameDifficultyPlayerPref(OlympicGames::HORSE_RIDING);
  struct Row {
    int stored;
    float target;
  };
  for (const auto [stored, target] : {Row{0, 3.5f}, {4, 4.1f}, {2, 3.8f}, {40, 4.1f}}) {
    Preferences::SetInt(key, stored);
    Wait(0.8);
    EXPECT_NEAR(SkateTest::Track(2).m_targetSpeed, target, 0.1f) << stored;
  }
}

// On the hardest difficulty the computer taps 0.18 s apart and on the default one 0.24 s, which the physics steps keep
// exactly; it taps only while its run button answers.
TEST_F(SkateAloneTest, TheComputerTapsOnTheStepOfItsPaceAndOnlyWhileItsButtonAnswers) {
  Start(Juego::Skate, ModoJuego::Solo);
  HR_TrackManager& track = SkateTest::Track(2);
  Wait(0.8);
  EXPECT_NEAR(track.m_targetSpeed, 3.8f, 0.01f) << "taps at the default difficulty";
  Preferences::SetInt(GameManager_Sports::GetGameDifficultyPlayerPref(OlympicGames::HORSE_RIDING), 4);
  Wait(0.8);
  EXPECT_NEAR(track.m_targetSpeed, 4.1f, 0.01f) << "taps at the hardest difficulty";
  track.m_RunButton->Enable(false);
  Wait(1.5);
  EXPECT_EQ(track.m_targetSpeed, 0) << "the computer waits for its run button";
}

// Nobody hears the computer's horse; a person's gallops at each tap and jump. The finish stops the music and is
// celebrated once.
TEST_F(SkateAloneTest, OnlyAPersonsHorseIsHeardAndTheFinishIsCelebrated) {
  struct Row {
    ModoJuego mode;
    int player;
    int gallops;
  };
  for (const Row& row : {Row{ModoJuego::Solo, 1, 2}, {ModoJuego::Solo, 2, 0}, {ModoJuego::MultiLocal, 2, 2}}) {
    Launch();
    Start(Juego::Skate, row.mode);
    HR_GameManager& game = SkateTest::Game();
    int gallops = 0, celebrations = 0;
    Audio::OnPlay().Add(game, [&](const PlayedSound& sound) {
      gallops += sound.clip == Manager().gallopingAudio;
      celebrations += sound.clip == Manager().horseRaceCelebrationAudio;
    });
    game.PressRunButton(row.player);
    game.PressJumpButton(row.player);
    EXPECT_EQ(gallops, row.gallops) << "player " << row.player << " in mode " << int(row.mode);
    game.ArrivedToFinish(SkateTest::Track(row.player));
    EXPECT_TRUE(std::ranges::none_of(Orvane::AudioManager::Instance()->_musicJukes, [](const auto& juke) {
      return juke->IsPlaying();
    })) << "the music at the finish";
    Wait(0.5);
    EXPECT_EQ(celebrations, 1) << "the celebration";
  }
}

TEST_F(SkateAloneTest, WithFennAsPlayerOneTheBottomSideShowsFennAndTheTopRook) {
  Start(Juego::Skate, ModoJuego::MultiLocal, Character::Fenn);
  const HR_GameManager& game = SkateTest::Game();
  EXPECT_TRUE(game.p1Fenn->Active() && game.p2Rook->Active());
  EXPECT_FALSE(game.p1Rook->Active() || game.p2Fenn->Active());
}

// The computer jumps once a hurdle's part is nearer than 0.75 units and its extra: 0 at first, and after each jump,
// for half of its draws, another within 0.25 of that. A probe made after the track looks in the same physics step.
// Races of many seeds, with a hurdle on every part, give enough jumps to count the half.
TEST_F(SkateAloneTest, TheComputerJumpsAtThreeQuartersOfAUnitAndHalfTheTimeASmallDrawFromIt) {
  struct Probe : Component {
    std::function<void()> step;
    void OnStep() override { step(); }
  };
  struct Jump {
    float before, at;  // the way left to the hurdle a step before the jump, and at it
    bool first;
  };
  std::vector<Jump> jumps;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    options.run.seed = seed;
    Launch();
    Start(Juego::Skate, ModoJuego::Solo);
    SkateTest::Game().m_obstacleInterval = 1;
    HR_TrackManager& track = SkateTest::Track(2);
    // Its track is turned half a turn, so the way to the next hurdle shrinks towards the world's left.
    const auto toHurdle = [&track] {
      float nearest = std::numeric_limits<float>::max();
      for (const auto* part : track.Object().GetAll<HR_TrackPart>()) {
        const float way = track.m_playerRT->Position().x - part->Object().Position().x;
        if (part->m_isObstacle && way > 0) nearest = std::min(nearest, way);
      }
      return nearest;
    };
    const std::size_t first = jumps.size();
    float before = 0;
    bool wasJumping = false;
    track.Object().Add<Probe>().step = [&] {
      if (!std::exchange(wasJumping, track.m_isJumping) && track.m_isJumping) {
        jumps.push_back({before, toHurdle(), jumps.size() == first});
      }
      before = toHurdle();
    };
    ASSERT_TRUE(App().Until([] { return SkateTest::Game().m_state == HR_STATE::END; }, 90));
  }
  int onTheMark = 0, later = 0;
  float width = 0, nearest = 1, farthest = 0;
  for (std::size_t i = 0; i < jumps.size(); ++i) {
    const auto [before, at, first] = jumps[i];
    SCOPED_TRACE(testing::Message() << "jump " << i << " from " << before << " to " << at);
    EXPECT_GE(before, 0.5f);
    EXPECT_LT(at, 1.0f);
    const bool mark = before >= 0.75f && at < 0.75f;
    if (first) {
      EXPECT_TRUE(mark);
      continue;
    }
    ++later;
    onTheMark += mark;
    width += before - at;
    nearest = std::min(nearest, at);
    farthest = std::max(farthest, before);
  }
  // A jump off the mark still looks on it when 0.75 lies in the step that crossed its own mark, a chance of the step's
  // width in the extra's half a unit: so half of the later jumps, and that share of the other half, look on the mark.
  ExpectShare(onTheMark, later, 0.5 + width / later, "later jumps that look on the mark");
  // Some 280 extras spread over half a unit miss one of its outer twentieths less than once in a million million runs.
  EXPECT_LT(nearest, 0.55f) << "the extra reaches down to -0.25";
  EXPECT_GT(farthest, 0.95f) << "the extra reaches up to 0.25";
}

// A player's taps and jumps gallop aloud, the computer's are silent, and the finish celebrates.
TEST_F(SkateAloneTest, ThePlayersTapsAndJumpsGallopTheComputersAreSilentAndTheFinishCelebrates) {
  Start(Juego::Skate, ModoJuego::Solo);
  HR_GameManager& game = SkateTest::Game();
  const std::string gallop = Manager().gallopingAudio.name;
  ExpectEachStepSounds({{"player 1's run tap", [&] { game.PressRunButton(1); }, {gallop}},
                        {"the computer's run tap", [&] { game.PressRunButton(2); }, {}},
                        {"player 1's jump", [&] { game.PressJumpButton(1); }, {gallop}},
                        {"the computer's jump", [&] { game.PressJumpButton(2); }, {}},
                        {"player 1 crosses the line",
                         [&] { game.ArrivedToFinish(SkateTest::Track(1)); },
                         {Manager().horseRaceCelebrationAudio.name}}},
                       0.05);
}

}  // namespace
}  // namespace Skate
