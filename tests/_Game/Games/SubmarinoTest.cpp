#include <map>
#include <numeric>
#include <set>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Physics/Collider.h"
#include "Support/AppTest.h"
#include "Support/Shares.h"
#include "_Game/Games/4_Submarino/Ctrl_DetectorIAJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_JetpackUsuario.h"
#include "_Game/Games/4_Submarino/Ctrl_MinaJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MisilJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MonedaJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_PackMonedasJetpack.h"
#include "_Game/Games/4_Submarino/FollowBar.h"
#include "_Game/Games/4_Submarino/Scene.h"
#include "_Game/Games/Tuning.h"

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

// The scene gives the current and the computer's pace its own figures; these are what the code gives a lane without.
TEST_F(SubmarinoTest, TheTuningNumbersAreTheRulesOwn) {
  const Ctrl_GameJetpack game;
  const Ctrl_JetpackUsuario pilot;
  const Ctrl_MinaJetpack mine;
  ExpectTuning({{"speed of mines and coins", game.fVelocidad, 150},
                {"seconds between the computer's decisions", pilot.fActualizarCpu, 0.4},
                {"lowest starting height", mine.minY, -280},
                {"height that no piece starts at", mine.maxY, 280}});
}

// What touches a pilot shows its effect, stops touching, is heard, and a hazard shakes that pilot and not the other.
TEST_F(SubmarinoTest, APieceThatMeetsAPilotShowsItsEffectAndIsSpent) {
  StartEmpty();
  struct Row {
    const char* what;
    Template recipe;
    AudioClip ClipBank::*clip;
  };
  for (const Row& row : {Row{"a mine", Game().pfMinaP2.recipe, &ClipBank::hitAudio},
                         {"a missile", Game().pfMisil, &ClipBank::hitAudio},
                         {"a coin", Coins(), &ClipBank::collectAudio}}) {
    SCOPED_TRACE(row.what);
    Pilot(2).SetLocalPosition({Pilot(2).LocalPosition().x, 0});
    Game().animator2->Play("idle");
    Game().animator1->Play("idle");
    std::vector<AudioClip> heard;
    Audio::OnPlay().Add(Game(), [&heard](const PlayedSound& sound) { heard.push_back(sound.clip); });
    GameObject& piece = Put(2, row.recipe, Pilot(2).LocalPosition());
    Wait(0.1);
    EXPECT_THAT(heard, testing::Contains(Manager().*row.clip));
    if (const auto* spent = piece.Get<Collider>()) {
      EXPECT_FALSE(spent->Enabled());
    }
    if (const auto* mine = piece.Get<Ctrl_MinaJetpack>()) {
      EXPECT_FALSE(mine->bees->Active() || mine->basebees->Active());
      EXPECT_TRUE(mine->goExplosion->Active());
    } else if (const auto* missile = piece.Get<Ctrl_MisilJetpack>()) {
      EXPECT_FALSE(missile->imgMisil->Active());
      EXPECT_TRUE(missile->goPartExplosion->Active());
    } else {
      for (const auto* coin : piece.GetAll<Ctrl_MonedaJetpack>()) {
        if (coin->goModelo->Active()) continue;  // one that the pilot missed
        EXPECT_FALSE(coin->Object().Get<Collider>()->Enabled());
        EXPECT_TRUE(coin->goParticulas->Active());
        EXPECT_TRUE(coin->animator->IsIn("collect"));
      }
    }
    const bool hazard = row.clip == &ClipBank::hitAudio;
    EXPECT_EQ(Game().animator2->IsIn("hit"), hazard) << "the pilot that was hit";
    EXPECT_FALSE(Game().animator1->IsIn("hit")) << "the other pilot";
    Audio::OnPlay().Remove(Game());
    piece.Destroy();
    Wait(0.1);
  }
}

TEST_F(SubmarinoTest, EachWarningStandsAtItsOwnMissilesHeight) {
  StartEmpty();
  Game().CrearMisiles();
  App().RunFrame();
  for (const int player : kPlayers) {
    EXPECT_EQ(Lane(player).Parent()->Find("Warning")->LocalPosition().y, Lane(player).Child(0).LocalPosition().y);
  }
}

// A missile starts twice as far off as the rest and flies twice as fast; its warning lasts 2 s. Lane 2's mine is turned
// and its coins wear lane 2's coin. Anything that passes -1800 is gone.
TEST_F(SubmarinoTest, EachLaneGetsItsOwnPiecesAndLosesThemPastTheEnd) {
  StartEmpty();
  Game().CrearMisiles();
  Game().CrearMinas();
  Game().CrearMonedas();
  App().RunFrame();
  for (const int player : kPlayers) {
    SCOPED_TRACE(testing::Message() << "lane " << player);
    GameObject& lane = Lane(player);
    const auto& missile = *lane.GetAll<Ctrl_MisilJetpack>().front();
    EXPECT_EQ(missile.fVel, 2 * Game().fVelocidad);
    EXPECT_NEAR(missile.Object().LocalPosition().x, 2000, 10);
    const auto& mine = *lane.GetAll<Ctrl_MinaJetpack>().front();
    EXPECT_NEAR(mine.Object().LocalPosition().x, 1000, 10);
    GameObject& unturned = (player == 1 ? Game().pfMinaP1 : Game().pfMinaP2).Copy();
    const float turn = mine.Object().LocalRotation() - unturned.LocalRotation();
    unturned.Destroy();
    EXPECT_NEAR(std::remainder(turn - (player == 2 ? 180.f : 0.f), 360.f), 0, 1e-3) << "the mine's turn";
    const auto& coin = *lane.GetAll<Ctrl_MonedaJetpack>().front();
    EXPECT_EQ(coin.goModelo->Get<Image>()->sprite, player == 1 ? Game().spriteMonedaP1 : Game().spriteMonedaP2);
  }
  Wait(1.9);
  EXPECT_TRUE(Lane(1).Parent()->Find("Warning")) << "the warning before 2 s";
  Wait(0.2);
  EXPECT_FALSE(Lane(1).Parent()->Find("Warning")) << "the warning after 2 s";
  auto& mine = *Lane(1).GetAll<Ctrl_MinaJetpack>().front();
  const Ref<GameObject> passing = mine.Object();
  mine.Object().SetLocalPosition({-1795, 0});
  mine.fVel = 60;  // a unit a frame
  Wait(0.05);
  EXPECT_TRUE(passing) << "a mine short of -1800";
  Wait(0.1);
  EXPECT_FALSE(passing) << "a mine past -1800";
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
  std::vector<double> ticks;
  Audio::OnPlay().Add(Game(), [&ticks](const PlayedSound& sound) {
    if (sound.clip == Manager().clockAudio) ticks.push_back(Time::Now());
  });
  Game().tRestante = 10.5f;
  Wait(25);
  ASSERT_EQ(ticks.size(), 10u);
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 1, 0.02) << "a second a tick";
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

// Each start of play starts another set of the spawning loops, so hundreds of them can run side by side and their
// draws be counted at once. Calls `seen` with every piece the frame that it shows, and the seconds since the start.
void RunLoopsSideBySide(Harness& app, int loops, double seconds,
                        const std::function<void(ScrollingPiece&, double)>& seen) {
  for (int i = 0; i < loops; ++i) SubmarinoTest::Game().Iniciar();
  const double start = Time::Now();
  while (Time::Now() - start < seconds) {
    app.RunFrame();
    // Each is gone by the next look, so that thousands of them cost nothing.
    for (ScrollingPiece* piece : Scenes::FindAll<ScrollingPiece>()) {
      seen(*piece, Time::Now() - start);
      piece->Object().Destroy();
    }
  }
}

// Mines come 3 or 4 s apart, each alike; packs 1.5 to 2 s, over the whole range; the first missiles 3 or 4 s after
// play starts, and the next 6, 7 or 8 s after those, so at 9 to 12 s in shares of 1, 2, 2 and 1 in 6. Counted in lane
// 1, each of whose loops draws once for each gap.
TEST_F(SubmarinoTest, TheGapsBetweenPiecesAreDrawnOverTheirWholeRanges) {
  constexpr int kLoops = 300;
  constexpr double kFrame = 1.1 / 60;
  StartEmpty();
  // Bare pieces, as only their times count here, and thousands of them come.
  Game().pfMinaP1.recipe = {"Mine", [](GameObject& mine) { mine.Add<Ctrl_MinaJetpack>(); }};
  Game().pfPackMonedas = {{"Coins", [](GameObject& pack) { pack.Add<Ctrl_PackMonedasJetpack>(); }}};
  Game().pfMisil = {"Missile", [](GameObject& missile) { missile.Add<Ctrl_MisilJetpack>(); }};
  Game().pfMinaP2.recipe = Game().pfMinaP1.recipe;
  Game().pfAvisoP1.recipe = Game().pfAvisoP2.recipe = {"Warning", [](GameObject&) {}};
  std::map<std::string, std::map<long, int>> wholeSeconds;  // of mines and missiles, by the second they came at
  std::vector<double> secondPacks;
  RunLoopsSideBySide(App(), kLoops, 12.5, [&](ScrollingPiece& piece, double at) {
    if (piece.Object().Parent() != &Lane(1)) return;
    const char* kind = dynamic_cast<Ctrl_MinaJetpack*>(&piece)    ? "mines"
                       : dynamic_cast<Ctrl_MisilJetpack*>(&piece) ? "missiles"
                                                                  : "packs";
    if (kind[1] == 'a') {
      if (at > 1 && at < 2.5) secondPacks.push_back(at);
      return;
    }
    EXPECT_NEAR(at, std::round(at), kFrame) << kind << " come on a whole second";
    ++wholeSeconds[kind][std::lround(at)];
  });
  auto& mines = wholeSeconds["mines"];
  ASSERT_EQ(mines[3] + mines[4], kLoops) << "each loop's second mine";
  ExpectShare(mines[3], kLoops, 0.5, "second mines 3 s after the first");
  auto& missiles = wholeSeconds["missiles"];
  ASSERT_EQ(missiles[3] + missiles[4], kLoops) << "each loop's first missile";
  ExpectShare(missiles[3], kLoops, 0.5, "first missiles 3 s after the start");
  ASSERT_EQ(missiles[9] + missiles[10] + missiles[11] + missiles[12], kLoops) << "each loop's second missile";
  for (const auto& [second, sixths] : {std::pair(9, 1), {10, 2}, {11, 2}, {12, 1}}) {
    ExpectShare(missiles[second], kLoops, sixths / 6.0, fmt::format("second missiles at {} s", second));
  }
  ASSERT_EQ(std::ssize(secondPacks), kLoops) << "each loop's second pack";
  const auto [shortest, longest] = std::ranges::minmax(secondPacks);
  EXPECT_GE(shortest, 1.5 - kFrame);
  EXPECT_LE(longest, 2 + kFrame);
  // Of 300 gaps, none within a tenth of one end about once in a million million million runs.
  EXPECT_LT(shortest, 1.55 + kFrame) << "the shortest pack gap";
  EXPECT_GT(longest, 1.95) << "the longest pack gap";
  // A gap is seen on the first frame at or after it, half a frame late on the whole.
  const auto early = std::ranges::count_if(secondPacks, [](double at) { return at < 1.75 + 1 / 120.0; });
  ExpectShare(int(early), kLoops, 0.5, "pack gaps in the shorter half of the range");
}

// Each lane's coin pack is any of the templates alike, and mines, packs and missiles start at whole heights drawn
// alike from their range, the top excluded.
TEST_F(SubmarinoTest, PacksArePickedAlikeAndHeightsDrawnOverTheWholeRange) {
  StartEmpty();
  // The mines all start where the packs do, and would take their coins.
  for (LaneTemplate* mines : {&Game().pfMinaP1, &Game().pfMinaP2}) {
    mines->recipe.build = [build = mines->recipe.build](GameObject& mine) {
      build(mine);
      mine.Get<CircleCollider>()->SetEnabled(false);
    };
  }
  std::map<std::vector<std::pair<float, float>>, int> layouts;            // of the packs, by where their coins lie
  std::map<std::tuple<std::string, int, int>, std::vector<int>> heights;  // by kind and range, as packs differ
  RunLoopsSideBySide(App(), 200, 4.5, [&](ScrollingPiece& piece, double) {
    const bool missile = dynamic_cast<Ctrl_MisilJetpack*>(&piece);
    const std::string kind = missile ? "missiles" : dynamic_cast<Ctrl_MinaJetpack*>(&piece) ? "mines" : "packs";
    const float height = piece.Object().LocalPosition().y;
    EXPECT_EQ(height, std::round(height)) << kind;
    if (missile) {
      EXPECT_EQ(height, static_cast<Ctrl_MisilJetpack&>(piece).alturaY);
    }
    heights[{kind, piece.minY, piece.maxY}].push_back(int(height));
    if (kind != "packs") return;
    std::vector<std::pair<float, float>> coins;
    for (const auto& coin : piece.Object().Children())
      coins.emplace_back(coin->LocalPosition().x, coin->LocalPosition().y);
    ++layouts[coins];
  });
  ASSERT_EQ(layouts.size(), Game().pfPackMonedas.size()) << "every template is picked";
  int packs = 0;
  for (const auto& [layout, count] : layouts) packs += count;
  int layout = 0;
  for (const auto& [coins, count] : layouts) {
    ExpectShare(count, packs, 1.0 / layouts.size(),
                fmt::format("packs of layout {}, of {} coins", ++layout, coins.size()));
  }
  for (const auto& [range, drawn] : heights) {
    const auto& [kind, low, high] = range;
    SCOPED_TRACE(fmt::format("{} from {} to {}", kind, low, high));
    const auto [lowest, highest] = std::ranges::minmax(drawn);
    EXPECT_GE(lowest, low);
    EXPECT_LT(highest, high);
    // Of the hundreds drawn, none within a tenth of one end less than once in ten thousand million runs.
    EXPECT_LT(lowest, low + (high - low) / 10) << "the lowest height";
    EXPECT_GE(highest, high - (high - low) / 10) << "the highest height";
    // Drawn alike from n whole heights, their mean's deviation is sqrt((n * n - 1) / 12 / count).
    const double n = high - low, mean = std::accumulate(drawn.begin(), drawn.end(), 0.0) / drawn.size();
    EXPECT_NEAR(mean, low + (n - 1) / 2, 6 * std::sqrt((n * n - 1) / 12 / drawn.size())) << "the mean height";
  }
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
  worth({-99, -100, -101});
  computer.ActualizarCpu();
  EXPECT_EQ(computer.alturaObjCPU, heightOf(0)) << "anything above -100 is worth aiming at";

  for (std::size_t i = 0; i < sensors.size(); ++i) {
    worth(std::vector<int>(i + 1, -100));
    sensors[i]->iPuntos = 1;
    Pilot(2).Get<Body>()->SetVelocity({});
    computer.ActualizarCpu();
    EXPECT_EQ(Game().jetpackP2, heightOf(i) > Height(2)) << "sensor " << i;
  }
}

// It thrusts when its target lies above where it will be a moment from now: 25 local units on for each world unit a
// second that it moves (its lane is upside down, so rising is moving down the world). In a pause it takes no decision.
TEST_F(SubmarinoTest, TheComputerAimsWhereItsSpeedWillTakeItAndRestsInAPause) {
  StartEmpty(ModoJuego::Solo);
  Ctrl_JetpackUsuario& computer = *Game().usuarioCPU;
  for (const auto& sensor : computer.lDetectoresCPU) sensor->iPuntos = -100;
  computer.lDetectoresCPU.back()->iPuntos = 1;
  const float target = computer.lDetectoresCPU.back()->Object().LocalPosition().y;
  for (const auto& [speed, thrust] :
       {std::pair{0.f, true}, {-0.5f, true}, {-0.76f, true}, {-0.84f, false}, {-1.2f, false}}) {
    Pilot(2).SetLocalPosition({Pilot(2).LocalPosition().x, target - 20});
    Pilot(2).Get<Body>()->SetVelocity({0, speed});
    computer.ActualizarCpu();
    EXPECT_EQ(Game().jetpackP2, thrust) << "moving at " << speed;
  }
  Pause();
  const double last = computer.ultimaActCpu;
  Wait(2);
  EXPECT_EQ(computer.ultimaActCpu, last) << "a decision in a pause";
}

// A pilot that falls out below -1000 is put back where it started; its sensors know a coin from a hazard.
TEST_F(SubmarinoTest, AFallenPilotComesBackAndTheSensorsWeighWhatTheyTouch) {
  StartEmpty();
  const Vec2 start = Pilot(1).LocalPosition();
  Pilot(1).SetLocalPosition({start.x, -990});
  App().RunFrame();
  EXPECT_LT(Pilot(1).LocalPosition().y, -980) << "a pilot still in its lane";
  Pilot(1).SetLocalPosition({start.x, -1010});
  App().RunFrame();
  EXPECT_NEAR(Pilot(1).LocalPosition().y, start.y, 20) << "a fallen pilot";

  GameObject& thing = Lane(1).AddChild("Thing");
  for (const auto& [tag, worth] : {std::pair{"moneda", 1}, {"pinchos", -5}, {"jetpack_misil", -5}, {"Player", 0}}) {
    thing.tag = tag;
    EXPECT_EQ(Ctrl_DetectorIAJetpack::WorthOf(thing), worth) << tag;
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

// Thrust answers only in play, and player 2's side answers the computer alone when the computer flies it. Each command
// turns the pilot to its flying or its idle pose.
TEST_F(SubmarinoTest, TheThrustObeysItsOwnerInPlayOnly) {
  struct Row {
    ModoJuego mode;
    bool playing;
    int player;
    bool computer, obeyed;
  };
  for (const Row& row : {Row{ModoJuego::MultiLocal, true, 2, false, true},
                         {ModoJuego::Solo, true, 2, false, false},
                         {ModoJuego::Solo, true, 2, true, true},
                         {ModoJuego::Solo, true, 1, false, true},
                         {ModoJuego::MultiLocal, false, 1, false, false}}) {
    Launch();
    StartEmpty(row.mode);
    if (!row.playing) {
      Manager().CargarJuegoAct(true);
      Wait(0.1);
      ASSERT_FALSE(Manager().iniciado);
    }
    Game().usuarioCPU->cpu = false;  // so that its own decisions keep out of the way
    Game().SoltarImpulso(row.player, true);
    const std::string what = fmt::format("player {}, the computer {}, in play {}, mode {}", row.player, row.computer,
                                         row.playing, int(row.mode));
    Game().ClickImpulso(row.player, row.computer);
    Wait(0.3);
    EXPECT_EQ(Game().Thrusting(row.player), row.obeyed) << what;
    EXPECT_EQ((row.player == 1 ? Game().animator1 : Game().animator2)->IsIn("fly"), row.obeyed) << what;
    if (!row.obeyed) continue;
    Game().SoltarImpulso(row.player, row.computer);
    Wait(0.3);
    EXPECT_FALSE(Game().Thrusting(row.player)) << what;
    EXPECT_TRUE((row.player == 1 ? Game().animator1 : Game().animator2)->IsIn("idle")) << what;
  }
}

// A hit is heard whoever it is for, even a player who does not exist; the plate jigs "wrong" for a loss and "point"
// for a gain. The time bar shows the share of the minute that is left.
TEST_F(SubmarinoTest, ScoresJigTheirPlatesAndTheBarShowsTheTimeLeft) {
  StartEmpty();
  int hits = 0;
  Audio::OnPlay().Add(Game(), [&hits](const PlayedSound& sound) { hits += sound.clip == Manager().hitAudio; });
  Game().puntosP1 = 3;
  Game().QuitarPuntos(1);
  Game().AddPunto(2);
  Game().QuitarPuntos(7);
  Wait(0.1);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(Game().txtPuntosP1->Text(), "0");
  EXPECT_TRUE(Game().txtPuntosAnimator->IsIn("wrong"));
  EXPECT_EQ(Game().txtPuntosP2->Text(), "1");
  EXPECT_TRUE(Game().txtPuntosAnimator2->IsIn("point"));
  Wait(15);
  EXPECT_NEAR(Game().imgTiempo->fillAmount, Game().tRestante / 60, 1e-6);
  EXPECT_NEAR(Game().imgTiempo->fillAmount, 0.75f, 0.01f);
  const auto& marker = *Scenes::Find<FollowBar>();
  EXPECT_NEAR(marker.Object().LocalPosition().x, marker.leftLimit + 0.75f * (marker.rightLimit - marker.leftLimit), 8)
      << "the marker at the end of the bar's fill";
}

// While its thrust is on, a pilot's wings beat every fifth to half of a second; with it off they are silent.
TEST_F(SubmarinoTest, TheWingsBeatWhileTheThrustIsOn) {
  Start(Juego::Submarino);
  std::vector<double> beats;
  Audio::OnPlay().Add(Game(), [&beats](const PlayedSound& sound) {
    if (sound.clip == Manager().flappingWingsAudio) beats.push_back(Time::Now());
  });
  Wait(2);
  EXPECT_TRUE(beats.empty());
  Game().ClickImpulso(1, false);
  Wait(40);
  ASSERT_GE(beats.size(), 80u);
  std::vector<double> gaps(beats.size());
  std::adjacent_difference(beats.begin(), beats.end(), gaps.begin());
  const auto [shortest, longest] = std::minmax_element(gaps.begin() + 1, gaps.end());
  constexpr double kFrame = 1.1 / 60;
  EXPECT_GE(*shortest, 0.2 - kFrame) << "beats come 0.2 s to 0.5 s apart";
  EXPECT_LT(*shortest, 0.25);
  EXPECT_LE(*longest, 0.5 + kFrame);
  EXPECT_GT(*longest, 0.45);
  Game().SoltarImpulso(1, false);
  Wait(0.6);
  const std::size_t after = beats.size();
  Wait(2);
  EXPECT_EQ(beats.size(), after);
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
