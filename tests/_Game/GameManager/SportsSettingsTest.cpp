/*
 * Checks the numbers that GameManager_Sports keeps in Preferences: a difficulty for each sport,
 * the first-launch defaults and the countdown to the rating window. The difficulty methods are
 * static and work on the stored numbers without a manager, while the defaults and the countdown
 * need one in the scene, which AddManager provides. Tests write and read the raw keys beside the
 * methods, so that both the key and the meaning of its number are pinned.
 */
#include "Engine/Storage/Preferences.h"
#include "Support/AppTest.h"
#include "_Game/Scripts/GameManager/GameManager_Sports.h"

namespace {

using Sports = GameManager_Sports;
constexpr const char* kRidingKey = "Js@H0wZg|SXh0I$6";
constexpr const char* kTimeToRateKey = "mhJ.kJH45UgyGRFhj";

// The constructor launches the app, so that every test starts with a scene to which AddManager can
// add its object.
struct SportsSettingsTest : AppTest {
  SportsSettingsTest() { Launch(); }
  static Sports& AddManager() { return Scenes::Root().AddChild("Sports").Add<Sports>(); }
};

TEST_F(SportsSettingsTest, ADifficultyStaysAmongTheFiveWhateverIsStored) {
  constexpr auto kRiding = OlympicGames::HORSE_RIDING;
  // No manager has written defaults yet, so this is the answer for a key without a value.
  EXPECT_EQ(Sports::GetDifficulty(kRiding), Difficulty::NORMAL);
  Preferences::SetInt(kRidingKey, 99);
  EXPECT_EQ(Sports::GetDifficulty(kRiding), Difficulty::VERY_HARD);
  Preferences::SetInt(kRidingKey, -7);
  EXPECT_EQ(Sports::GetDifficulty(kRiding), Difficulty::VERY_EASY);

  // Counting starts from the clamped 0, not from the stored -7: six steps up stop at 4, and one
  // down leaves 3.
  for (int i = 0; i < 6; ++i) Sports::IncreaseDifficulty(kRiding);
  Sports::DecreaseDifficulty(kRiding);
  EXPECT_EQ(Preferences::GetInt(kRidingKey), 3);
  // A number beyond the last sport, 10, falls back to the key of sport 6.
  EXPECT_STREQ(Sports::GetGameDifficultyPlayerPref(OlympicGames{11}), "rlr=gE36%8dtG6IS");
}

// Every key that the first launch writes, with its value. A renamed key would lose what players have stored.
TEST_F(SportsSettingsTest, TheFirstLaunchWritesEachKeyWithItsValue) {
  // The eleven keys that hold 2 are the difficulty keys, and 2 is NORMAL. Many others hold 0,
  // which is why the check below reads with a default of -1.
  const std::pair<const char*, int> written[] = {
      {"Fdn7gf66hjwvvx334", 1},  {"i9Jh55gfsfd654xcI", 1},  {"mhJ.kJH45UgyGRFhj", 300}, {"9h3VjgNh4j,8bnis9", 0},
      {"Zp3HMq9EZN$YwzaCA7", 0}, {"5##K$nqgDf%Uz?a568", 0}, {"%5pbgaFHKTK9K?rg^b", 0},  {"u_E9?=QDCMUjM4dq2t", 0},
      {"C_#4xMwwa&X*22=TJC", 0}, {"GkDymABCD=f3K=@8s+", 0}, {"4fGbhGUv6pk!*WH=MK", 0},  {"4FCJ!&Xe!N!@3udcG4", 0},
      {"nSrz#@8=Zx6^$D!Lyu", 0}, {"ygkjP99?JLqW9Use^Q", 0}, {"evx^Nw%&VV8Ef4HVLR", 0},  {"&w%ItyE2reSQQ4gy", 2},
      {"J+Tx^nCxCzI1|lm^", 2},   {"Js@H0wZg|SXh0I$6", 2},   {"ffvVqIu8WTz-PS2b", 2},    {"*Wyw+L%a+OT0=A#p", 2},
      {"tL+wvNuU3s?vx$zQ", 2},   {"rlr=gE36%8dtG6IS", 2},   {"&G^k5^f32L3r*G=p", 2},    {"z^hIs*6G0hhni3zg", 2},
      {"G8gSF^xR1&ajk=k_", 2},   {"Vf#kInFG%S82OA4P", 2},
  };
  AddManager();
  for (const auto& [key, value] : written)
    EXPECT_EQ(Preferences::GetInt(key, -1), value) << "first-launch value of " << key;
}

// Each sport reads its own key, and a stored number is the difficulty of that number.
TEST_F(SportsSettingsTest, EachSportHasItsDifficultyKey) {
  const char* keys[] = {"&w%ItyE2reSQQ4gy", "J+Tx^nCxCzI1|lm^", "Js@H0wZg|SXh0I$6", "ffvVqIu8WTz-PS2b",
                        "*Wyw+L%a+OT0=A#p", "tL+wvNuU3s?vx$zQ", "rlr=gE36%8dtG6IS", "&G^k5^f32L3r*G=p",
                        "z^hIs*6G0hhni3zg", "G8gSF^xR1&ajk=k_", "Vf#kInFG%S82OA4P"};
  constexpr Difficulty kByNumber[] = {Difficulty::VERY_EASY, Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD,
                                      Difficulty::VERY_HARD};
  for (int sport = 0; sport <= 10; ++sport) {
    EXPECT_STREQ(Sports::GetGameDifficultyPlayerPref(OlympicGames{sport}), keys[sport])
        << "the difficulty key of sport " << sport;
    // The numbers run through 0 to 4 again and again: sport 7 stores 2 and must read as NORMAL.
    Preferences::SetInt(keys[sport], sport % 5);
    EXPECT_EQ(Sports::GetDifficulty(OlympicGames{sport}), kByNumber[sport % 5]) << "sport " << sport;
  }
  EXPECT_EQ(Sports::GetDifficulty(OlympicGames::HORSE_RIDING), Difficulty::NORMAL) << "the horse race is sport 2";
  EXPECT_EQ(Sports::GetDifficulty(OlympicGames::ATHLETICS), Difficulty::VERY_HARD) << "the balloon race is sport 4";
}

TEST_F(SportsSettingsTest, OnlyTheFirstLaunchWritesDefaultsAndTheRateCountdownGoesOnInTheNext) {
  AddManager();
  EXPECT_EQ(Preferences::GetInt(kRidingKey), 2);
  EXPECT_EQ(Preferences::GetInt(kTimeToRateKey), 300);
  // A value other than the default, so that a second launch that wrote defaults again would show
  // as about 300.
  Preferences::SetInt(kTimeToRateKey, 15);

  Launch();
  Sports& sports = AddManager();
  // A second manager in the same run has to remove itself; the reference turns false once it is
  // gone.
  const Ref<Sports> copy = AddManager();
  sports.RateWindow = sports.Object().AddChild("RateWindow");
  sports.RateWindow->SetActive(false);
  Wait(11);
  EXPECT_FALSE(copy);
  // Of the 11 s, ten have been taken off the stored number: 15 - 10 = 5.
  EXPECT_EQ(Preferences::GetInt(kTimeToRateKey), 5);
  EXPECT_FALSE(sports.OpenRateWindow(1));

  Wait(10);
  // By now 21 s have passed against a countdown of 15, and the stored number stops at 0 instead of
  // going negative.
  EXPECT_EQ(Preferences::GetInt(kTimeToRateKey, -1), 0);
  // Reaching 0 does not open the window by itself; it only lets the next call of OpenRateWindow
  // succeed, and the call after that is refused.
  EXPECT_FALSE(sports.RateWindow->Active());
  EXPECT_TRUE(sports.OpenRateWindow(1));
  EXPECT_TRUE(sports.RateWindow->Active());
  EXPECT_FALSE(sports.OpenRateWindow(1));
}

}  // namespace
