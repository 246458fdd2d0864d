// The older settings manager: each sport's difficulty, and a countdown to a rate window that nothing opens.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Graphics/Sprite.h"
#include "Orvane/Utility/Singleton.h"
#include "_Game/Scripts/GameManager/SportsTypes.h"

// Its Instance() is the first one created; later ones remove their objects.
class GameManager_Sports : public Component, public Instanced<GameManager_Sports> {
 public:
  // These need no instance. A difficulty is always one of the five, whatever is stored, so it may index a table.
  static Difficulty GetDifficulty(OlympicGames game);
  static const char* GetGameDifficultyPlayerPref(OlympicGames game);
  static void IncreaseDifficulty(OlympicGames game);
  static void DecreaseDifficulty(OlympicGames game);

  int minutesToPlayToRate = 5;
  int timeToRate = 0;    // seconds left
  double startTime = 0;  // when they were last counted
  bool isRateWindowSystemRunning = false;
  bool rateWindowReadyToShow = false;
  bool rateWindowAlreadyShown = false;
  Ref<GameObject> RateWindow;
  int rateWindowAction = 0;

  Ref<GameObject> changeSceneFade;  // its animation calls ChangeSceneFromFade
  std::string nextScene;

  struct CrossPromo {
    std::string link;
    Sprite picture;
  };
  std::string rateAndroid, moreGamesAndroid, rateIOS, moreGamesIOS, iOSID;
  CrossPromo crossPromo, defaultCrossPromoAndroid;

  Event<> OnChangeLanguage;  // never raised

  // Opens it once the countdown has run out, and says whether it did.
  bool OpenRateWindow(int action);

  void FadeToChangeScene(std::string scene);
  void ChangeSceneFromFade();

  void PressRate();
  void PressMoreGames();
  void ClickCrossPromo();

  // Other managers do this work now.
  void CheckCameraForCanvases() {}
  void IniciarCrossPromotionRemoteConfig() {}
  void MostrarBanner(bool /*show*/) {}

 private:
  void OnCreate() override;
  void OnFrame() override;
  void StoreFirstLaunchValues() const;
  void SetLinks();
  void SetUpRateCountdown();
};
