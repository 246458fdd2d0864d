#include "Engine/Storage/Preferences.h"
#include "Support/AppTest.h"
#include "_Game/Scripts/GameManager/GameManager_Sports.h"

namespace {

using Sports = GameManager_Sports;
constexpr const char* kRidingKey = "Js@H0wZg|SXh0I$6";
constexpr const char* kTimeToRateKey = "mhJ.kJH45UgyGRFhj";

struct SportsSettingsTest : AppTest {
  SportsSettingsTest() { Launch(); }
  static Sports& AddManager() { return Scenes::Root().AddChild("Sports").Add<Sports>(); }
};

TEST_F(SportsSettingsTest, ADifficultyStaysAmongTheFiveWhateverIsStored) {
  constexpr auto kRiding = OlympicGames::HORSE_RIDING;
  EXPECT_EQ(Sports::GetDifficulty(kRiding), Difficulty::NORMAL);
  Preferences::SetInt(kRidingKey, 99);
  EXPECT_EQ(Sports::GetDifficulty(kRiding), Difficulty::VERY_HARD);
  Preferences::SetInt(kRidingKey, -7);
  EXPECT_EQ(Sports::GetDifficulty(kRiding), Difficulty::VERY_EASY);

  for (int i = 0; i < 6; ++i) Sports::IncreaseDifficulty(kRiding);
  Sports::DecreaseDifficulty(kRiding);
  EXPECT_EQ(Preferences::GetInt(kRidingKey), 3);
  EXPECT_STREQ(Sports::GetGameDifficultyPlayerPref(OlympicGames{11}), "rlr=gE36%8dtG6IS");
}

TEST_F(SportsSettingsTest, OnlyTheFirstLaunchWritesDefaultsAndTheRateCountdownGoesOnInTheNext) {
  AddManager();
  EXPECT_EQ(Preferences::GetInt(kRidingKey), 2);
  EXPECT_EQ(Preferences::GetInt(kTimeToRateKey), 300);
  Preferences::SetInt(kTimeToRateKey, 15);

  Launch();
  Sports& sports = AddManager();
  const Ref<Sports> copy = AddManager();
  sports.RateWindow = sports.Object().AddChild("RateWindow");
  sports.RateWindow->SetActive(false);
  Wait(11);
  EXPECT_FALSE(copy);
  EXPECT_EQ(Preferences::GetInt(kTimeToRateKey), 5);
  EXPECT_FALSE(sports.OpenRateWindow(1));

  Wait(10);
  EXPECT_EQ(Preferences::GetInt(kTimeToRateKey, -1), 0);
  EXPECT_FALSE(sports.RateWindow->Active());
  EXPECT_TRUE(sports.OpenRateWindow(1));
  EXPECT_TRUE(sports.RateWindow->Active());
  EXPECT_FALSE(sports.OpenRateWindow(1));
}

}  // namespace
