#include <set>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Support/AppTest.h"
#include "Support/Shares.h"
#include "Support/TestKeyCases.h"
#include "_Game/Games/8_Asteroides/Ctrl_GameNaves.h"
#include "_Game/Games/8_Asteroides/Ctrl_Nave.h"
#include "_Game/Games/8_Asteroides/Ctrl_NavesIADetector.h"
#include "_Game/Games/8_Asteroides/Layout.h"

namespace Asteroides {
namespace {

struct AsteroidesTest : AppTest {
  static Ctrl_GameNaves& Game() { return *Scenes::Find<Ctrl_GameNaves>(); }
  // Player 1's ship is at the bottom, and its number is 2.
  static Ctrl_Nave& ShipOf(int player) { return *(player == 1 ? Game().nave2 : Game().nave1)->Get<Ctrl_Nave>(); }
  static Vec2 Centre() { return Camera::Main()->WorldToScreen(Game().posAsteroides->Position()); }

  static std::vector<GameObject*> Rocks() {
    std::vector<GameObject*> rocks;
    for (const auto& child : Game().posAsteroides->Children()) {
      if (child->Get<Body>() && child->Active()) rocks.push_back(child.get());
    }
    return rocks;
  }

  // A match in which the only rocks are the test's.
  void StartQuiet(ModoJuego mode = ModoJuego::MultiLocal, Character character = Character::Rook) {
    Start(Juego::Asteroides, mode, character);
    Game().StopRoutines();
    for (GameObject* rock : Rocks()) {
      rock->SetActive(false);
      rock->Destroy();
    }
    Audio::OnPlay().Add(*this, [this](const PlayedSound& sound) { heard.push_back(sound.clip); });
    for (const int player : kPlayers) ShipOf(player).onImpacto.Add(*this, [this, player] { ++struck[player - 1]; });
  }

  std::vector<AudioClip> heard;
  std::array<int, 2> struck{};
};

TEST_F(AsteroidesTest, EveryThirdWaveMayHoldOneLaunchMore) {
  StartQuiet();
  for (const auto& [wave, most] : {std::pair{1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {8, 3}, {9, 4}, {40, 4}}) {
    std::set<int> sizes;
    for (int draw = 0; draw < 60; ++draw) {
      Game().rondaAct = wave;
      Game().CrearRondaAsteroides();
      Game().StopRoutines();
      sizes.insert(Game().numAsteroides);
      EXPECT_EQ(Game().rondaAct, wave + 1);
    }
    EXPECT_EQ(sizes.size(), static_cast<std::size_t>(most)) << "wave " << wave;
    EXPECT_EQ(*sizes.begin(), 1) << "wave " << wave;
    EXPECT_EQ(*sizes.rbegin(), most) << "wave " << wave;
  }
}

// Reseeded before every frame, each wave draws the same size, speed and spacing, so that its launches can be foreseen:
// evenly spaced, the next wave 1.5 s after one more spacing, and a speed factor that grows only once that wave is sent.
TEST_F(AsteroidesTest, AWaveSpacesItsLaunchesAndTheNextFollowsAfterARest) {
  StartQuiet();
  for (const int player : kPlayers) ShipOf(player).energiaAct = 1e6f;
  Game().rondaAct = 9;  // from here on a wave has one to four launches
  std::uint64_t seed = 1;
  while (Dice(seed).Int(1, 5) < 3) ++seed;
  Dice dice(seed);
  const int size = dice.Int(1, 5);
  const float speed = dice.Float(2, 5);
  const float spacing = dice.Float(0.25f, 0.5f);

  std::vector<std::pair<double, float>> launches;  // when, and how fast
  Game().onLaunch.Add(*this, [&launches] {
    const auto& rock = *Game().posAsteroides->Children().back();
    launches.emplace_back(Time::Now(), glm::length(rock.Get<Body>()->Velocity()));
  });
  const double start = Time::Now();
  Random::Seed(seed);
  Game().CrearRondaAsteroides();
  for (int frame = 0; Game().rondaAct < 15; ++frame) {
    ASSERT_LT(frame, 3000);
    Random::Seed(seed);
    App().RunFrame();
  }
  const std::size_t fiveWaves = 5u * size;
  ASSERT_GE(launches.size(), fiveWaves);
  const double period = 1.5 + spacing * size;
  for (std::size_t i = 0; i < fiveWaves; ++i) {
    const int wave = static_cast<int>(i) / size, launch = static_cast<int>(i) % size;
    EXPECT_NEAR(launches[i].first - start, wave * period + launch * spacing, 0.02 * (wave + 1)) << i;
    const float factor = std::pow(1.01f, static_cast<float>(std::max(0, wave - 1)));
    EXPECT_FLOAT_EQ(launches[i].second, speed * factor) << "wave " << wave + 1;
  }
}

TEST_F(AsteroidesTest, TheFourSensingRadiiMakeABlindAnEarlyAGoodAndALateComputer) {
  StartQuiet(ModoJuego::Solo);
  auto& computer = ShipOf(2);
  struct Case {
    float radius, speed;
    bool struck;
    float leastSpent, mostSpent;  // on the shield
  };
  for (const auto& [radius, speed, hit, least, most] : {Case{0, 3, true, 0, 0},
                                                        {6, 3, false, 1.2f, 1.9f},
                                                        {6, 5, false, 0.7f, 1.2f},
                                                        {2.26f, 3, false, 0.2f, 0.55f},
                                                        {1.5f, 2, false, 0.05f, 0.3f},
                                                        {1.5f, 5, true, 0, 0.15f}}) {
    computer.energiaAct = computer.energiaMax;
    computer.ctrlIA->circleCollider->SetRadius(radius * kPixelsPerUnit);
    struck = {};
    Game().CrearAsteroide(speed);
    ASSERT_TRUE(App().Until([] { return Rocks().empty(); }, 6)) << radius;
    const float spent = computer.energiaMax - computer.energiaAct - (hit ? computer.asteroideDamage : 0);
    EXPECT_EQ(struck[1], hit ? 1 : 0) << radius << " at " << speed;
    EXPECT_GE(spent, least - 1e-3f) << radius << " at " << speed;
    EXPECT_LE(spent, most) << radius << " at " << speed;
    const float drawn = computer.ctrlIA->circleCollider->Radius() / kPixelsPerUnit;
    EXPECT_THAT((std::array{0.f, 1.5f, 2.26f, 6.f}), testing::Contains(testing::FloatEq(drawn)))
        << "a new radius is drawn after each rock";
  }
  EXPECT_EQ(struck[0], 1) << "nobody held player 1's shield";

  // From a radius that is none of the four, so that a radius left as it was shows.
  computer.ctrlIA->circleCollider->SetRadius(4 * kPixelsPerUnit);
  computer.CollisionAsteroide(Game().posAsteroides->Instantiate(Game().goAsteroide, {0, 0}));
  EXPECT_THAT((std::array{0.f, 1.5f, 2.26f, 6.f}),
              testing::Contains(testing::FloatEq(computer.ctrlIA->circleCollider->Radius() / kPixelsPerUnit)))
      << "a rock that reaches the computer's ship draws its sensor a new radius";
}

// From the centre's height on, a touch counts for the ship on that side; the sound comes once for each raising.
TEST_F(AsteroidesTest, AFingerRaisesTheShieldOfItsOwnHalfOnly) {
  StartQuiet();
  for (const auto& [offset, bottomUp, topUp] :
       {std::tuple{-300.f, true, false}, {300.f, false, true}, {0.f, false, false}}) {
    InputFeed::FingerDown(1, Centre() + Vec2{100, offset});
    Wait(0.1);
    EXPECT_EQ(ShipOf(1).goEscudo->Active(), bottomUp) << offset;
    EXPECT_EQ(ShipOf(2).goEscudo->Active(), topUp) << offset;
    InputFeed::FingerUp(1);
    Wait(0.1);
  }
  heard.clear();
  for (int raising = 0; raising < 2; ++raising) {
    App().HoldKey(Key::Space, 0.5);
    Wait(0.1);
  }
  EXPECT_EQ(std::ranges::count(heard, AudioClip{Manager().shieldAudio}), 2);
  EXPECT_FALSE(ShipOf(1).goEscudo->Active());
}

// Each press of a test key drains five times the frame's length. Player 1's keys drain the ship at the top, whose
// number is 1.
TEST_F(AsteroidesTest, EachSidesTestKeysDrainOneShipHeldOrOncePerPress) {
  StartQuiet();
  const auto energies = [] {
    return std::array{Game().nave1->Get<Ctrl_Nave>()->energiaAct, Game().nave2->Get<Ctrl_Nave>()->energiaAct};
  };
  for (const auto& [key, name, ship, times] : kTestKeyCases) {
    const auto before = energies();
    HoldForTestKeyFrames(App(), key);
    const auto after = energies();
    EXPECT_NEAR(before[ship - 1] - after[ship - 1], 5 * times * Time::Delta(), 1e-4) << name;
    EXPECT_EQ(before[2 - ship], after[2 - ship]) << name;
  }
}

// The shield is up while the last report lies less than a tenth of a second back, and not for a report still to come.
TEST_F(AsteroidesTest, TheComputersShieldStaysUpForATenthOfASecondAfterItsSensorsLastReport) {
  StartQuiet(ModoJuego::Solo);
  auto& computer = ShipOf(2);
  for (const auto& [ago, up] : {std::pair{0.05, true}, {0.09, true}, {0.11, false}, {0.5, false}, {-0.05, false}}) {
    App().RunFrame();
    computer.ultimoMomentoAsteroideCerca = Time::Now() + Time::Delta() - ago;  // as seen from the next frame
    App().RunFrame();
    EXPECT_EQ(computer.escudoActivo, up) << "the last report " << ago << " s back";
  }
}

TEST_F(AsteroidesTest, ElevenRocksOrTwentySecondsOfShieldLoseTheShipAndTheMatchOnce) {
  StartQuiet();
  auto& ship = ShipOf(1);
  const auto strike = [&ship] {
    ship.CollisionAsteroide(Game().posAsteroides->Instantiate(Game().goAsteroide, {0, 0}));
  };
  for (int rock = 0; rock < 10; ++rock) strike();
  EXPECT_NEAR(ship.energiaAct, 0.47f, 1e-3f);
  Wait(0.1);
  EXPECT_FALSE(Manager().gameEnd);

  // Energy must fall below 0, not to 0.
  ship.energiaAct = 0;
  App().RunFrame();
  EXPECT_FALSE(Manager().gameEnd) << "a ship with exactly no energy left is not lost yet";

  // With no energy to show it, a wanted shield still turns a rock away, and the drain then loses the ship.
  heard.clear();
  InputFeed::FingerDown(1, Centre() - Vec2{0, 300});
  App().RunFrame();
  EXPECT_FALSE(ship.goEscudo->Active());
  strike();
  EXPECT_EQ(struck[0], 10);
  EXPECT_THAT(heard, testing::Not(testing::Contains(AudioClip{Manager().shieldAudio})));
  const Vec2 from = ship.Object().Position();
  App().RunFrame();
  EXPECT_TRUE(Manager().gameEnd);
  InputFeed::FingerUp(1);
  strike();
  ShipOf(2).DestruirNave();
  Wait(0.5);
  EXPECT_NEAR(from.y - ship.Object().Position().y, 1.5f, 0.1f) << "the slide takes one second";
  Wait(2.5);
  EXPECT_TRUE(EndWindowIsOpen());
  EXPECT_EQ(WinsCounted(), 1);
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Fenn), 1);
  EXPECT_NEAR(from.y - ship.Object().Position().y, 3, 0.1f) << "it slides off towards its edge";
}

TEST_F(AsteroidesTest, HoldingTheShieldForTwentySecondsLosesTheShipJustAfter) {
  StartQuiet();
  App().HoldKey(Key::Space, 19.9);
  EXPECT_FALSE(Manager().gameEnd);
  App().HoldKey(Key::Space, 0.2);
  EXPECT_TRUE(Manager().gameEnd);
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Fenn), 1);
}

TEST_F(AsteroidesTest, APauseHoldsTheRocksAndTheWavesAndPlayGoesOnFromThere) {
  Start(Juego::Asteroides);
  ASSERT_TRUE(App().Until([] { return Rocks().size() >= 2; }, 3));
  Wait(0.2);
  Pause();
  const auto snapshot = [] {
    std::vector<std::pair<Vec2, float>> rocks;
    for (const GameObject* rock : Rocks()) rocks.emplace_back(rock->Position(), rock->Rotation());
    return rocks;
  };
  const auto held = snapshot();
  const std::array energies{ShipOf(1).energiaAct, ShipOf(2).energiaAct};
  const int wave = Game().rondaAct;
  Wait(10);
  EXPECT_EQ(snapshot(), held);
  EXPECT_EQ(Game().rondaAct, wave);
  EXPECT_EQ((std::array{ShipOf(1).energiaAct, ShipOf(2).energiaAct}), energies);

  GameObject& rock = *Rocks().front();
  const Vec2 velocity = rock.Get<Body>()->Velocity();
  Resume();
  EXPECT_EQ(rock.Get<Body>()->Velocity(), velocity);
  EXPECT_NE(rock.Position(), held.front().first);
  EXPECT_TRUE(App().Until([wave] { return Game().rondaAct > wave; }, 3.5));
}

// Contacts come while play stands still, and are answered once it goes on.
TEST_F(AsteroidesTest, ARockThatReachesAShipDuringAPauseStrikesItOnResuming) {
  StartQuiet();
  Game().CrearAsteroide(2);
  Pause();
  auto& ship = ShipOf(1);
  GameObject* rock = Rocks().front();
  rock->SetPosition(ship.Object().Position() + Vec2{0, kShipRadius});
  Wait(1);
  EXPECT_EQ(ship.energiaAct, ship.energiaMax);
  Resume();
  EXPECT_EQ(struck[0], 1);
  EXPECT_EQ(Rocks().size(), 1u);
}

TEST_F(AsteroidesTest, EachRockAndEachShipWearsItsSidesColour) {
  for (const Character character : {Character::Rook, Character::Fenn}) {
    StartQuiet(ModoJuego::MultiLocal, character);
    Game().CrearAsteroide(2);
    const bool fenn = character == Character::Fenn;
    const auto rocks = Rocks();
    ASSERT_EQ(rocks.size(), 2u);
    EXPECT_EQ(rocks[0]->Find("azul")->Active(), !fenn) << "the rock for player 1's ship";
    EXPECT_EQ(rocks[1]->Find("naranja")->Active(), !fenn) << "the rock for player 2's ship";
    // Hull, rim, battery case, lights, beam and charge of each side.
    constexpr std::array<std::uint32_t, 6> rookLook{0x00AEEF, 0x0D539D, 0x0A427C, 0x00D8FF, 0x00FFFF, 0x0181F9};
    constexpr std::array<std::uint32_t, 6> fennLook{0xE36E0A, 0xB83800, 0xCA4600, 0xFEAD1F, 0xFECA3C, 0xFF7518};
    const std::array p1{Game().p1Image1, Game().p1Image2, Game().p1Image3,
                        Game().p1Image4, Game().p1Image5, Game().p1Image6};
    const std::array p2{Game().p2Image1, Game().p2Image2, Game().p2Image3,
                        Game().p2Image4, Game().p2Image5, Game().p2Image6};
    for (std::size_t i = 0; i < p1.size(); ++i) {
      EXPECT_EQ(p1[i]->color, Color::Hex((fenn ? fennLook : rookLook)[i])) << "player 1's image " << i + 1;
      EXPECT_EQ(p2[i]->color, Color::Hex((fenn ? rookLook : fennLook)[i])) << "player 2's image " << i + 1;
    }
    for (const auto& shield : Game().p1shieldMaterial)
      EXPECT_EQ(shield->color, Color::Hex(fenn ? 0xE36E0A : 0x00AEEF)) << "player 1's shield";
    for (const auto& shield : Game().p2shieldMaterial)
      EXPECT_EQ(shield->color, Color::Hex(fenn ? 0x00AEEF : 0xE36E0A)) << "player 2's shield";
    EXPECT_EQ(ShipOf(1).goEscudo, fenn ? ShipOf(1).goEscudoFenn : ShipOf(1).goEscudoRook);
    EXPECT_EQ(Game().p1SpriteRenderer->sprite, fenn ? Game().fennSprite : Game().rookSprite);
  }
}

// A rock on a bare ship sounds the impact and the rock breaking, on a raised shield only the breaking; raising the
// shield sounds once, and only the first ship lost sounds its end.
TEST_F(AsteroidesTest, ARockSoundsTheImpactOnlyOnABareShipAndALostShipItsEndOnce) {
  StartQuiet();
  const ClipBank& clips = Manager();
  const std::string breaks = clips.brokenAsteroidAudio.name, lost = clips.destroyedShipAudio.name;
  const auto strike = [] {
    ShipOf(1).CollisionAsteroide(Game().posAsteroides->Instantiate(Game().goAsteroide, {0, 0}));
  };
  ExpectEachStepSounds({{"a rock on a bare ship", strike, {clips.shipImpactAudio.name, breaks}},
                        {"the shield raised",
                         [] {
                           InputFeed::FingerDown(1, Centre() - Vec2{0, 300});
                         },
                         {clips.shieldAudio}},
                        {"a rock on the shield", strike, {breaks}},
                        {"the shield held", [] {}, {}},
                        {"the ship's energy runs out", [] { ShipOf(1).energiaAct = -1; }, {lost}},
                        {"the other ship lost after the end", [] { ShipOf(2).DestruirNave(); }, {}}},
                       0.1);
  InputFeed::FingerUp(1);
}

// After a rock, the computer's sensor goes blind in a tenth of its draws, far-sighted in three tenths, good in 35 in a
// hundred and short-sighted in the rest.
TEST_F(AsteroidesTest, TheSensorsNewRadiusIsDrawnInItsFourShares) {
  constexpr int kDraws = 1000;
  constexpr std::array<std::pair<float, double>, 4> kShares{{{0, 0.1}, {6, 0.3}, {2.26f, 0.35}, {1.5f, 0.25}}};
  StartQuiet(ModoJuego::Solo);
  auto& sensor = *ShipOf(2).ctrlIA;
  std::array<int, kShares.size()> drawn{};
  for (int draw = 0; draw < kDraws; ++draw) {
    sensor.CambiarCollider();
    const float radius = sensor.circleCollider->Radius() / kPixelsPerUnit;
    const auto share =
        std::ranges::find_if(kShares, [radius](const auto& each) { return std::abs(each.first - radius) < 1e-3f; });
    ASSERT_NE(share, kShares.end()) << "a radius of " << radius << " is none of the four";
    ++drawn.at(share - kShares.begin());
  }
  for (std::size_t i = 0; i < kShares.size(); ++i) {
    ExpectShare(drawn[i], kDraws, kShares[i].second, fmt::format("the sensor's radius of {}", kShares[i].first));
  }
}

}  // namespace
}  // namespace Asteroides
