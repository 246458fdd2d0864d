/*
 * Keeps the settings of the sports in Preferences and runs a saved countdown to the rate window.
 * The difficulty functions are static and go straight to storage, while the rest belongs to the
 * one surviving instance. OnCreate stores the first-launch values before SetUpRateCountdown reads
 * them back. OnFrame then takes time off in steps until it sets the flag that OpenRateWindow
 * needs. A scene change takes two calls: FadeToChangeScene stores the name and shows the fade, and
 * ChangeSceneFromFade loads it.
 */
#include "_Game/Scripts/GameManager/GameManager_Sports.h"

#include <array>

#include "Engine/Core/PerRun.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Sdk/MakerAddresses.h"

namespace {

// Players' stored settings go by these names, so they must never change.
constexpr const char* kLaunchedKey = "Fdn7gf66hjwvvx334";
constexpr const char* kAudioKey = "i9Jh55gfsfd654xcI";
constexpr const char* kTimeToRateKey = "mhJ.kJH45UgyGRFhj";
constexpr const char* kRateShownKey = "9h3VjgNh4j,8bnis9";
constexpr std::array kTutorialKeys{"Zp3HMq9EZN$YwzaCA7", "5##K$nqgDf%Uz?a568", "%5pbgaFHKTK9K?rg^b",
                                   "u_E9?=QDCMUjM4dq2t", "C_#4xMwwa&X*22=TJC", "GkDymABCD=f3K=@8s+",
                                   "4fGbhGUv6pk!*WH=MK", "4FCJ!&Xe!N!@3udcG4", "nSrz#@8=Zx6^$D!Lyu",
                                   "ygkjP99?JLqW9Use^Q", "evx^Nw%&VV8Ef4HVLR"};
// In the order of OlympicGames.
constexpr std::array kDifficultyKeys{"&w%ItyE2reSQQ4gy", "J+Tx^nCxCzI1|lm^", "Js@H0wZg|SXh0I$6", "ffvVqIu8WTz-PS2b",
                                     "*Wyw+L%a+OT0=A#p", "tL+wvNuU3s?vx$zQ", "rlr=gE36%8dtG6IS", "&G^k5^f32L3r*G=p",
                                     "z^hIs*6G0hhni3zg", "G8gSF^xR1&ajk=k_", "Vf#kInFG%S82OA4P"};

constexpr int kNormal = static_cast<int>(Difficulty::NORMAL), kHardest = static_cast<int>(Difficulty::VERY_HARD);
// The countdown is saved only once per step, so quitting loses the seconds since the last one, up
// to about ten.
constexpr int kCountdownStepSeconds = 10;

// A step past either end writes nothing: VERY_HARD is 4, so raising it gives 5 and is dropped. The
// step starts from the clamped level, so a stored 9 counts as 4 and lowering it stores 3.
void ChangeDifficulty(OlympicGames game, int change) {
  const int level = static_cast<int>(GameManager_Sports::GetDifficulty(game)) + change;
  if (level >= 0 && level <= kHardest)
    Preferences::SetInt(GameManager_Sports::GetGameDifficultyPlayerPref(game), level);
}

}  // namespace

Difficulty GameManager_Sports::GetDifficulty(OlympicGames game) {
  const int stored = Preferences::GetInt(GetGameDifficultyPlayerPref(game), kNormal);
  // Storage may hold any integer, so it is forced into the enumeration: 7 becomes 4 and -1 becomes
  // 0.
  return static_cast<Difficulty>(std::clamp(stored, 0, kHardest));
}

// A value outside the enumeration gets the key of tennis, so the index stays within the table.
// This needs BASKETBALL to stay first and DIVING last, with one key for each sport between them.
const char* GameManager_Sports::GetGameDifficultyPlayerPref(OlympicGames game) {
  const bool known = game >= OlympicGames::BASKETBALL && game <= OlympicGames::DIVING;
  return kDifficultyKeys[static_cast<int>(known ? game : OlympicGames::TENNIS)];
}

void GameManager_Sports::IncreaseDifficulty(OlympicGames game) { ChangeDifficulty(game, 1); }
void GameManager_Sports::DecreaseDifficulty(OlympicGames game) { ChangeDifficulty(game, -1); }

void GameManager_Sports::OnCreate() {
  // A later copy leaves here, before it can replace the instance or write any preference.
  if (Instance()) {
    Object().SetActive(false);
    return Object().Destroy();
  }
  BecomeInstance();
  Object().KeepAcrossScenes();

  if (Preferences::GetInt(kLaunchedKey) == 0) StoreFirstLaunchValues();
  Preferences::SetInt(kLaunchedKey, 1);
  Preferences::Save();
  SetLinks();
  SetUpRateCountdown();
}

void GameManager_Sports::StoreFirstLaunchValues() const {
  Preferences::SetInt(kAudioKey, 1);
  Preferences::SetInt(kTimeToRateKey, minutesToPlayToRate * 60);
  Preferences::SetInt(kRateShownKey, 0);
  for (const char* key : kTutorialKeys) Preferences::SetInt(key, 0);
  for (const char* key : kDifficultyKeys) Preferences::SetInt(key, kNormal);
}

void GameManager_Sports::SetLinks() {
  rateAndroid = MakerAddresses::StorePage(Application::kIdentifier);
  rateIOS = MakerAddresses::kIosAppPage + iOSID;
  moreGamesAndroid = MakerAddresses::kKaveloPage;
  moreGamesIOS = MakerAddresses::kIosKaveloPage;
  crossPromo = defaultCrossPromoAndroid;
}

void GameManager_Sports::SetUpRateCountdown() {
  rateWindowAlreadyShown = Preferences::GetInt(kRateShownKey) != 0;
  if (rateWindowAlreadyShown) return;
  isRateWindowSystemRunning = true;
  startTime = Time::Now();
  timeToRate = Preferences::GetInt(kTimeToRateKey, minutesToPlayToRate * 60);
}

void GameManager_Sports::OnFrame() {
  const int elapsed = static_cast<int>(Time::Now() - startTime);
  if (!isRateWindowSystemRunning || elapsed < kCountdownStepSeconds) return;
  // Taking the larger value first stops the result at zero. With 300 left and 10 elapsed it gives
  // 290; with 4 left and 10 elapsed it gives 10 - 10 = 0.
  timeToRate = std::max(timeToRate, elapsed) - elapsed;
  rateWindowReadyToShow = timeToRate == 0;
  // Reaching zero stops the countdown for this run. The zero is still saved below, so the next run
  // that counts is ready after its first step.
  isRateWindowSystemRunning = !rateWindowReadyToShow;
  Preferences::SetInt(kTimeToRateKey, timeToRate);
  Preferences::Save();
  startTime = Time::Now();
}

bool GameManager_Sports::OpenRateWindow(int action) {
  if (!rateWindowReadyToShow) return false;
  rateWindowAction = action;
  // Clearing the flag lets one finished countdown open the window once; the next call returns
  // false.
  rateWindowReadyToShow = false;
  RateWindow->SetActive(true);
  return true;
}

void GameManager_Sports::FadeToChangeScene(std::string scene) {
  // Stored before the fade is shown, because the fade's animation ends in ChangeSceneFromFade,
  // which reads it.
  nextScene = std::move(scene);
  changeSceneFade->SetActive(true);
}

void GameManager_Sports::ChangeSceneFromFade() { Scenes::Load(nextScene); }

void GameManager_Sports::PressRate() { Application::OpenUrl(rateAndroid); }
void GameManager_Sports::PressMoreGames() { Application::OpenUrl(moreGamesAndroid); }
void GameManager_Sports::ClickCrossPromo() { Application::OpenUrl(crossPromo.link); }
