/*
 * Toggles the pause and closes its window with a delay. ClickPausa flips the manager's flag at
 * once, so play can resume while the window is still closing; Close then hides the window, and
 * OnDisable makes the button ready again.
 */
#include "_Game/Scripts/GameManager/Ctrl_Pausa.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "_Game/Scripts/GameManager/GameManager.h"

void Ctrl_Pausa::ClickPausa(bool withAudio) {
  if (waitUnpause) return;
  GameManager& manager = Manager();
  Log::Info("Pausa");
  if (withAudio) PlayClip(manager.audioClick);

  manager.pauseGame = !manager.pauseGame;
  manager.SetPlayRunning(!manager.pauseGame);
  buttonPausa->interactable = !manager.pauseGame;
  if (manager.pauseGame) {
    Object().SetActive(true);
    Orvane::AdsManager::Instance()->HideBanner();
  } else {
    waitUnpause = true;
    Unpause(true, kCloseSeconds);
  }
}

Routine Ctrl_Pausa::Close(bool displayBanner, float waitTime) {
  Object().Get<Animator>()->SetTrigger("close");
  co_await Seconds(waitTime);
  // Unpause can also be called without ClickPausa, so the flag is cleared here too, and before the
  // banner call, which gives up while it is set.
  Manager().pauseGame = false;
  displayBanner ? Manager().ShowBannerIfClear() : Orvane::AdsManager::Instance()->HideBanner();
  Object().SetActive(false);
}

void Ctrl_Pausa::OnDisable() {
  // Clearing the guard here covers any way of hiding the window. If it stayed set, ClickPausa
  // would ignore later clicks.
  waitUnpause = false;
  buttonPausa->interactable = true;
}

void Ctrl_Pausa::ClickMenu() {
  Log::Info("Menu");
  Manager().CargarMenu();
}

void Ctrl_Pausa::CLickRestart() {
  Log::Info("Restart");
  Orvane::AdsManager::Instance()->ShowInterstitialAd();
  Manager().CargarJuegoAct(true);
}

void Ctrl_Pausa::ClickHowToPlay() {
  Log::Info("Tutorial");
  PlayClip(Manager().audioClick);
  Manager().MostrarTutorial(true);
}
