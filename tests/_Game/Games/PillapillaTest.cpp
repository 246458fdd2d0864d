#include "Engine/Audio/Audio.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Support/AppTest.h"
#include "Support/Shares.h"
#include "_Game/Games/5_Pillapilla/Ctrl_CorredorTag.h"
#include "_Game/Games/5_Pillapilla/Ctrl_GameTag.h"
#include "_Game/Games/5_Pillapilla/IA_Corredor.h"
#include "_Game/Games/5_Pillapilla/Tags.h"
#include "_Game/Games/Tuning.h"

namespace Pillapilla {
namespace {

// Open ground in front of the fountain.
constexpr Vec2 kOpen{0, -5};

struct PillapillaTest : AppTest {
  // With no boots lying about.
  void Begin(ModoJuego mode = ModoJuego::MultiLocal, Character character = Character::Rook) {
    Start(Juego::Pillapilla, mode, character);
    while (!Game().lGOBotas.empty()) Game().RemoveBoot(*Game().lGOBotas.front());
  }

  static Ctrl_GameTag& Game() { return *Scenes::Find<Ctrl_GameTag>(); }
  static Ctrl_CorredorTag& Runner(int player) { return Game().Runner(player); }
  static Ctrl_JoyStick& Stick(int player) { return *Game().lJoysticks[player - 1]; }
  static IA_Corredor& Computer() { return *Runner(2).Object().Get<IA_Corredor>(); }
  static Vec2 Where(int player) { return Runner(player).Object().Position(); }
  static void Put(int player, Vec2 at) { Runner(player).Object().SetPosition(at); }

  static GameObject& DropBoots(Vec2 at) {
    Game().CrearBotaRandom();
    Game().lGOBotas.back()->SetPosition(at);
    return *Game().lGOBotas.back();
  }

  void GiveCap(int player) {
    Game().goGorra->SetPosition(Where(player));
    Wait(0.05);
  }

  // The offset is on the screen.
  void Push(int player, Vec2 offset) {
    const Vec2 centre = ScreenPointOf(Stick(player).Object());
    InputFeed::FingerDown(player, centre);
    App().RunFrame();
    InputFeed::FingerMove(player, centre + offset);
    App().RunFrame();
  }
};

// The scene gives its runners a speed of its own; these are what the code gives a runner and a match without.
TEST_F(PillapillaTest, TheTuningNumbersAreTheRulesOwn) {
  const Ctrl_CorredorTag runner;
  const Ctrl_GameTag game;
  ExpectTuning({{"a runner's speed", runner.velocidadBase, 10}, {"points that win", game.puntosGanar, 45}});
  Begin(ModoJuego::Solo);
  Wait(0.05);
  ExpectTuning({{"how near a boot draws the computer aside", Computer().distanciaVision, 7}});
}

TEST_F(PillapillaTest, TwoSticksWorkAtOnceAndEachRunnerGoesTheWayItsStickIsPushedOnTheScreen) {
  Begin();
  const float travel = Stick(1).movMax * Stick(1).Object().LocalScale().x;
  Push(1, Vec2{0.3f, 0.4f} * travel);
  Push(2, Vec2{0, -5} * travel);
  EXPECT_NEAR(Stick(1).movX, 0.3f, 1e-3);
  EXPECT_NEAR(Stick(1).movY, 0.4f, 1e-3);
  EXPECT_NEAR(Stick(2).movY, 1, 1e-3);

  for (const auto& [player, way] : {std::pair{1, Vec2{0.6f, 0.8f}}, {2, Vec2{0, -1}}}) {
    const Transform toScreen = Camera::ViewOf(Runner(player).cameraPlayer.Get()).WorldToScreen();
    const Vec2 velocity = Runner(player).body->Velocity();
    EXPECT_NEAR(glm::dot(Normalized(toScreen.Vector(velocity)), way), 1, 1e-3);
    EXPECT_NEAR(glm::length(velocity), Runner(player).velocidadBase, 1e-3);
  }
}

TEST_F(PillapillaTest, AStickLetsGoOfALiftedFingerAndDoesNotFollowTheNextOneToGetItsNumber) {
  Begin();
  Push(1, {40, 0});
  InputFeed::FingerUp(1);
  App().RunFrame();
  EXPECT_EQ(Stick(1).movX, 0);
  Push(2, {40, 0});
  EXPECT_FALSE(Stick(1).pulsando);
}

TEST_F(PillapillaTest, MudHalvesTheSpeedAndBootsDoubleItForFiveSecondsOfPlay) {
  Begin();
  Put(1, Scenes::FindByTag(kMudTag)->Position());
  Wait(0.1);
  EXPECT_EQ(Runner(1).fMultiplicadorVelocidad, 0.5f);
  DropBoots(Where(1));
  Wait(0.1);
  EXPECT_EQ(Runner(1).fMultiplicadorVelocidad, 1);
  Put(1, kOpen);
  Pause();
  Wait(6);
  Resume();
  Wait(3.5);
  EXPECT_EQ(Runner(1).fMultiplicadorVelocidad, 2);
  Wait(1.5);
  EXPECT_EQ(Runner(1).fMultiplicadorVelocidad, 1);
}

TEST_F(PillapillaTest, ABumpStealsTheCapOnceAndStunsItsHolder) {
  Begin();
  GiveCap(2);
  Push(1, {80, 0});
  ASSERT_TRUE(App().Until([] { return Runner(1).conGorra; }, 2));
  InputFeed::FingerUp(1);
  Push(2, {80, 0});
  Wait(2.2);
  EXPECT_EQ(Game().Holder(), 1);
  EXPECT_FALSE(Runner(2).conGorra);
  EXPECT_EQ(Runner(2).fMultiplicadorVelocidad, 0);
  EXPECT_THAT(Game().lPuntos, testing::ElementsAre(3, 1));
}

TEST_F(PillapillaTest, AChaserStillPressedAgainstTheHolderWhenItsInvincibilityEndsMustPartAndBumpAgain) {
  Begin();
  GiveCap(2);
  Runner(2).invencible = true;
  Push(1, {80, 0});
  Wait(0.8);
  ASSERT_EQ(Game().Holder(), 2);
  Runner(2).invencible = false;
  Wait(0.5);
  EXPECT_EQ(Game().Holder(), 2) << "staying in touch is not a new bump";

  InputFeed::FingerUp(1);
  Put(1, Where(2) - Vec2{3, 0});
  Push(1, {80, 0});
  EXPECT_TRUE(App().Until([] { return Game().Holder() == 1; }, 2)) << "a new bump steals";
}

// Both last 2.5 s of game time, which a pause does not stop.
TEST_F(PillapillaTest, AStealLeavesTheThiefInvincibleAndTheVictimStunnedForTwoAndAHalfSeconds) {
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "playing");
    Launch();
    Begin();
    GiveCap(2);
    Put(1, Where(2) - Vec2{3, 0});
    Push(1, {80, 0});
    ASSERT_TRUE(App().Until([] { return Runner(1).conGorra; }, 2));
    const double stolen = Time::Now();
    InputFeed::FingerUp(1);
    if (paused) Pause();
    Wait(stolen + 2.4 - Time::Now());
    EXPECT_TRUE(Runner(1).invencible);
    EXPECT_TRUE(Runner(2).stunned);
    Wait(0.2);
    EXPECT_FALSE(Runner(1).invencible);
    EXPECT_FALSE(Runner(2).stunned);
    if (paused) Resume();
  }
}

// Up or W while held and Down or S once for player 1, Left or A and Right or D for player 2, and none after the end.
TEST_F(PillapillaTest, TheTestKeysScoreForTheirOwnSideHeldOrOnceAndNotAfterTheEnd) {
  struct Case {
    Key key;
    int player;
    bool held;
  };
  for (const auto& [key, player, held] : {Case{Key::Up, 1, true},
                                          {Key::W, 1, true},
                                          {Key::Down, 1, false},
                                          {Key::S, 1, false},
                                          {Key::Left, 2, true},
                                          {Key::A, 2, true},
                                          {Key::Right, 2, false},
                                          {Key::D, 2, false}}) {
    SCOPED_TRACE(testing::Message() << "player " << player << (held ? " held" : " pressed"));
    Launch();
    Begin();
    App().HoldKey(key, 0.25);
    const int scored = Game().lPuntos[player - 1];
    if (held) {
      EXPECT_GE(scored, 10);
    } else {
      EXPECT_EQ(scored, 1);
    }
    EXPECT_EQ(Game().lPuntos[RivalOf(player) - 1], 0);

    Game().AddPuntos(RivalOf(player), Game().puntosGanar);
    App().HoldKey(key, 0.25);
    EXPECT_EQ(Game().lPuntos[player - 1], scored) << "after the end";
  }
}

// A runner faces the way it goes, shows its pace, and takes its camera along; in a pause it stands, and so does the
// camera.
TEST_F(PillapillaTest, ARunnerFacesItsWayShowsItsPaceAndTakesItsCameraAlong) {
  Begin();
  Ctrl_CorredorTag& runner = Runner(1);
  const Vec2 offset = runner.vMovCamara;
  Push(1, {0, 80});
  Wait(0.3);
  EXPECT_NEAR(runner.goCharRot->LocalRotation(), 0, 1) << "the way it faces";
  EXPECT_EQ(runner.goChar->Get<Animator>()->Float("velocidad"), 1) << "its pace";
  const auto camera = [&runner] { return runner.cameraPlayer->Object().Position(); };
  EXPECT_LT(glm::distance(camera() - Where(1), offset), 1e-3f) << "the camera";
  InputFeed::FingerUp(1);
  Pause();
  const Vec2 held = camera();
  Wait(0.5);
  EXPECT_EQ(runner.goChar->Get<Animator>()->Float("velocidad"), 0) << "its pace in a pause";
  EXPECT_EQ(camera(), held);
}

// Before play the arrows are hidden; then both point yellow at the cap, and once it is worn each takes the colour of
// the character it points at.
TEST_F(PillapillaTest, TheArrowsWaitForPlayAndThenTakeTheirColours) {
  Begin();
  EXPECT_EQ(Game().p1RadarImage->color, Color::Hex(0xFFF520));
  EXPECT_EQ(Game().p2RadarImage->color, Color::Hex(0xFFF520));
  GiveCap(1);
  Wait(0.1);
  EXPECT_EQ(Game().p1RadarImage->color, Color::Hex(0xFF9726));
  EXPECT_EQ(Game().p2RadarImage->color, Color::Hex(0x018EEE));
  Manager().CargarJuegoAct(true);
  Wait(0.1);
  ASSERT_FALSE(Manager().iniciado);
  EXPECT_FALSE(Game().lRadares[0]->Active() || Game().lRadares[1]->Active()) << "the arrows before play";
}

// The cap and boots are heard as they are picked up and show on the runner; a steal is heard, and so is its victim,
// who shows its daze until the stun is over. Every point is heard.
TEST_F(PillapillaTest, PickUpsAndStealsAreSeenAndHeard) {
  Begin();
  std::vector<AudioClip> heard;
  Audio::OnPlay().Add(Game(), [&heard](const PlayedSound& sound) { heard.push_back(sound.clip); });
  const auto count = [&heard](const AudioClip& clip) { return std::ranges::count(heard, clip); };
  GiveCap(2);
  EXPECT_EQ(count(Manager().itemAudio), 1);
  EXPECT_TRUE(Runner(2).goGorraOro->Active());
  EXPECT_FALSE(Game().goGorra->Active());
  DropBoots(Where(1));
  Wait(0.05);
  EXPECT_EQ(count(Manager().itemAudio), 2);
  EXPECT_TRUE(Runner(1).trailBota->Enabled());
  EXPECT_TRUE(Runner(1).animator->Bool("boots"));
  Put(1, Where(2) - Vec2{3, 0});
  Push(1, {80, 0});
  ASSERT_TRUE(App().Until([] { return Runner(1).conGorra; }, 2));
  InputFeed::FingerUp(1);
  EXPECT_EQ(count(Manager().tagAudio), 1);
  EXPECT_EQ(count(Manager().dizzyAudio), 1);
  EXPECT_TRUE(Runner(2).goPartStunned->Active());
  EXPECT_FALSE(Runner(2).goGorraOro->Active());
  Wait(2.6);
  EXPECT_FALSE(Runner(2).goPartStunned->Active());
  EXPECT_EQ(count(Manager().pointAudio), Game().lPuntos[0] + Game().lPuntos[1]);
}

// Alone, player 2's stick is gone; with two, a runner in mud splashes until it has left it.
TEST_F(PillapillaTest, AloneTheSecondStickIsGoneAndWithTwoMudSplashes) {
  Begin(ModoJuego::Solo);
  EXPECT_FALSE(Stick(2).Object().Active());
  Launch();
  Begin();
  Put(1, Scenes::FindByTag(kMudTag)->Position());
  Wait(0.2);
  EXPECT_TRUE(Runner(1).goPartLodo->Active());
  Put(1, kOpen);
  Wait(0.2);
  EXPECT_FALSE(Runner(1).goPartLodo->Active());
}

TEST_F(PillapillaTest, WithFennAsPlayerOneTheSkinsAndEachSidesControlsChangeOver) {
  Begin(ModoJuego::MultiLocal, Character::Fenn);
  EXPECT_EQ(Game().p1SkeletonMecanim->SkinName(), "Fenn");
  EXPECT_EQ(Game().p2SkeletonMecanim->SkinName(), "Rook");
  const std::pair<Image*, std::uint32_t> colours[] = {
      {Game().p1JoystickImage1.Get(), 0xFF6800}, {Game().p1JoystickImage2.Get(), 0xFF9726},
      {Game().p1ScoreImage.Get(), 0xDF5B11},     {Game().p2JoystickImage1.Get(), 0x37BBFF},
      {Game().p2JoystickImage2.Get(), 0x40EEFD}, {Game().p2ScoreImage.Get(), 0x014E99}};
  for (const auto& [image, hex] : colours) EXPECT_EQ(image->color, Color::Hex(hex)) << std::hex << hex;
}

// One throttle serves both runners.
TEST_F(PillapillaTest, MudSquelchesAtMostEveryHalfSecondForBothRunnersTogether) {
  Begin();
  std::vector<double> squelches;  // when each was heard
  Audio::OnPlay().Add(Game(), [&squelches](const PlayedSound& sound) {
    if (sound.clip == Manager().mudAudio) squelches.push_back(Time::Now());
  });
  const Vec2 mud = Scenes::FindByTag(kMudTag)->Position();
  Put(1, mud - Vec2{0.8f, 0});
  Put(2, mud + Vec2{0.8f, 0});
  Wait(1.2);
  ASSERT_EQ(Runner(1).numBarrosTocando, 1);
  ASSERT_EQ(Runner(2).numBarrosTocando, 1);
  ASSERT_EQ(squelches.size(), 3u);  // at once, and each time more than 0.5 s have passed
  for (std::size_t i = 1; i < squelches.size(); ++i) {
    EXPECT_GT(squelches[i] - squelches[i - 1], 0.5) << "squelch " << i;
    EXPECT_LE(squelches[i] - squelches[i - 1], 0.5 + Time::Delta() + 1e-6) << "squelch " << i;
  }
}

// It keeps its way until it is within a unit of its goal, and then picks another.
TEST_F(PillapillaTest, TheComputerPicksANewGoalWithinAUnitOfItsOwn) {
  for (const auto& [away, picksAnew] : {std::pair{0.9f, true}, {1.1f, false}}) {
    SCOPED_TRACE(testing::Message() << away << " units away");
    Launch();
    Begin(ModoJuego::Solo);
    Put(1, {-15, -15});
    GiveCap(2);
    Runner(2).stunned = true;  // so that it stands where it is put
    Put(2, kOpen);
    Wait(0.05);
    const Vec2 goal = Where(2) + Vec2{away, 0};
    Computer().goPosObj = goal;
    Wait(0.05);
    EXPECT_EQ(Computer().goPosObj != goal, picksAnew) << "a new goal";
  }
}

// Two at the start and one every 10 s of game time, which neither a pause nor the end of the match stops.
TEST_F(PillapillaTest, BootsComeTwoAtOnceAndThenOneEveryTenSecondsThroughAPauseAndAfterTheEnd) {
  Start(Juego::Pillapilla);
  ASSERT_EQ(Game().lGOBotas.size(), 2u);
  const auto nextBoot = [this] {
    const std::size_t before = Game().lGOBotas.size();
    EXPECT_TRUE(App().Until([before] { return Game().lGOBotas.size() > before; }, 10.5));
    return Time::Now();
  };
  double last = nextBoot();
  for (const char* when : {"playing", "paused", "ended"}) {
    SCOPED_TRACE(when);
    if (when == std::string_view("paused")) Tap("Pause");
    if (when == std::string_view("ended")) {
      Resume();
      Game().AddPuntos(1, Game().puntosGanar);
    }
    const double now = nextBoot();
    EXPECT_NEAR(now - last, 10, 0.05);
    last = now;
  }
}

TEST_F(PillapillaTest, BothArrowsPointAtTheCapAndThenOnlyADistantChasersAtTheHolder) {
  Begin(ModoJuego::MultiLocal, Character::Fenn);
  const auto shown = [] { return std::pair{Game().lRadares[0]->Active(), Game().lRadares[1]->Active()}; };
  Wait(0.1);
  EXPECT_EQ(shown(), std::pair(true, true));
  GiveCap(2);
  Put(1, Where(2) - Vec2{5.9f, 0});
  Wait(0.1);
  EXPECT_EQ(shown(), std::pair(false, false));
  Put(1, Where(2) - Vec2{6.1f, 0});
  Wait(0.1);
  EXPECT_EQ(shown(), std::pair(true, false));
  EXPECT_NEAR(Game().lRadares[0]->LocalRotation(), -90, 0.1);
  EXPECT_EQ(Game().p1RadarImage->color, Color::Hex(0x018EEE));
}

TEST_F(PillapillaTest, NoBootIsPutWhereTheCapLiesAndTheCapClearsAwayOneThatGetsThere) {
  Begin();
  for (int i = 0; i < 60; ++i) Game().CrearBotaRandom();
  DropBoots(Game().goGorra->Position());
  Wait(0.1);
  EXPECT_EQ(Game().lGOBotas.size(), 60);
}

TEST_F(PillapillaTest, AChasingComputerKeepsToTheOldestBootInSightAndStandsStillInAPause) {
  Begin(ModoJuego::Solo);
  Computer().ctrl_GameTag = nullptr;
  Put(1, {-15, -15});
  GiveCap(1);
  Put(2, kOpen);
  DropBoots(kOpen + Vec2{12, 0});
  const Vec2 oldestInSight = DropBoots(kOpen + Vec2{-6, 0}).Position();
  DropBoots(kOpen + Vec2{4, 0});
  Wait(0.1);
  EXPECT_EQ(Computer().goPosObj, oldestInSight);

  Put(2, kOpen + Vec2{1.5f, 0});
  Wait(0.05);
  EXPECT_EQ(Computer().goPosObj, oldestInSight) << "a detour that leads out of its sight must not change its mind";

  Pause();
  const Vec2 paused = Where(2);
  Wait(1);
  EXPECT_EQ(Where(2), paused);
}

TEST_F(PillapillaTest, AStunnedComputerStandsStillUntilTheStunIsOverAndThenGivesChase) {
  Begin(ModoJuego::Solo);
  Put(1, {-15, -15});
  Put(2, kOpen);
  GiveCap(2);
  Runner(2).QuitarCorona();
  Runner(1).conGorra = true;
  const NavAgent& agent = *Runner(2).Object().Get<NavAgent>();
  Wait(0.2);
  EXPECT_EQ(agent.speed, 0);
  Wait(2.5);
  EXPECT_EQ(Computer().estadoAct, IA_Corredor::estado::persiguiendo);
  EXPECT_FLOAT_EQ(agent.speed, Runner(2).velocidadBase * 0.8f);
}

TEST_F(PillapillaTest, TheComputerReachesAHolderWhoHidesAnywhereInThePark) {
  options.fps = 30;
  Begin(ModoJuego::Solo);
  Game().StopRoutines();  // no more boots
  Game().puntosGanar = 1'000'000;
  GiveCap(1);
  Dice dice(1);
  for (int trip = 0; trip < 30; ++trip) {
    Put(1, {dice.Float(-20.5f, 20.5f), dice.Float(-16, 16)});
    Runner(1).conGorra = true;
    Runner(2).conGorra = false;
    ASSERT_TRUE(App().Until([] { return Runner(2).conGorra; }, 10)) << "stuck at " << Where(2).x << ", " << Where(2).y;
  }
}

// Picking up the cap, a steal and a point each sound their own clips. A runner's first point comes with the cap.
TEST_F(PillapillaTest, ThePickUpTheStealAndThePointEachSoundTheirOwnClips) {
  Begin();
  Put(1, kOpen);
  Put(2, kOpen + Vec2{6, 0});
  const ClipBank& clips = Manager();
  const std::string point = clips.pointAudio.name;
  ExpectEachStepSounds({{"player 1 picks up the cap", [this] { GiveCap(1); }, {clips.itemAudio.name, point}},
                        {"player 2 runs into the holder, who is left dizzy",
                         [] { Put(2, Where(1)); },
                         {clips.dizzyAudio.name, clips.tagAudio.name, point}},
                        {"a second of holding it", [this] { Wait(1); }, {point}}},
                       0.1);
}

// The cap lies at any of the possible points alike, and a new boot at any other point alike.
TEST_F(PillapillaTest, TheCapAndEachBootAreDrawnAlikeFromThePointsAndNeverTogether) {
  constexpr int kDraws = 600;
  Begin();
  const auto& points = Game().lPuntosPosibles;
  const auto pointAt = [&points](Vec2 place) {
    return std::ranges::find_if(points, [place](const auto& point) { return point->Position() == place; }) -
           points.begin();
  };
  std::vector<int> caps(points.size()), boots(points.size());
  for (int draw = 0; draw < kDraws; ++draw) {
    Game().RandomPosGorra();
    Game().CrearBotaRandom();
    const auto cap = pointAt(Game().goGorra->Position()), boot = pointAt(Game().lGOBotas.back()->Position());
    ASSERT_LT(cap, std::ssize(points)) << "the cap lies on a point";
    ASSERT_LT(boot, std::ssize(points)) << "a boot lies on a point";
    ASSERT_NE(boot, cap) << "a boot never comes where the cap lies";
    ++caps[cap];
    ++boots[boot];
    Game().RemoveBoot(*Game().lGOBotas.back());
  }
  // Each point is the cap's in one draw of n, and a boot's in one of the n - 1 draws where it is not the cap's.
  for (std::size_t i = 0; i < points.size(); ++i) {
    ExpectShare(caps[i], kDraws, 1.0 / points.size(), fmt::format("the cap at point {}", i));
    ExpectShare(boots[i], kDraws, 1.0 / points.size(), fmt::format("a boot at point {}", i));
  }
}

// Looking for the cap it makes for any of the possible points alike, and fleeing with it for any escape point alike.
TEST_F(PillapillaTest, TheComputerPicksItsSearchAndEscapePointsAlike) {
  constexpr int kDraws = 600;
  Begin(ModoJuego::Solo);
  const struct {
    const char* what;
    IA_Corredor::estado state;
    const std::vector<Ref<GameObject>>& points;
  } cases[] = {{"search", IA_Corredor::estado::buscando, Game().lPuntosPosibles},
               {"escape", IA_Corredor::estado::escapando, Computer().lPuntosEscape}};
  for (const auto& [what, state, points] : cases) {
    Computer().estadoAct = state;
    std::vector<int> picks(points.size());
    for (int draw = 0; draw < kDraws; ++draw) {
      Computer().RecalcularPosObj();
      const auto pick =
          std::ranges::find_if(points, [](const auto& point) { return point->Position() == Computer().goPosObj; }) -
          points.begin();
      ASSERT_LT(pick, std::ssize(points)) << "a target on a " << what << " point";
      ++picks[pick];
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
      ExpectShare(picks[i], kDraws, 1.0 / points.size(), fmt::format("{} point {}", what, i));
    }
  }
}

}  // namespace
}  // namespace Pillapilla
