// The game manager's scene changes, back key and focus handling.
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Canvas.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"
#include "Orvane/Utility/PauseManager.h"
#include "_Game/Scripts/GameManager/Ctrl_CuentaAtras.h"
#include "_Game/Scripts/GameManager/Ctrl_Pausa.h"
#include "_Game/Scripts/GameManager/Ctrl_Tutorial.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace {
constexpr float kTransitionInSeconds = 1;
constexpr float kTransitionOutSeconds = 0.5f;
}  // namespace

// The slash makes the match a whole last segment of the path. An active scene named "Pinball"
// matches "Games/Pinball", while one named "ball" matches nothing.
bool GameManager::InGameScene() const {
  const std::string ending = '/' + Scenes::ActiveName();
  return std::ranges::any_of(gamesInfo(), [&](const GameInfo& info) { return info.scene.scenePath.ends_with(ending); });
}

void GameManager::CargarJuegoAct(bool resetGame) {
  if (BeginSceneChange()) Start(LoadGame(resetGame));
}

void GameManager::CargarMenu() {
  if (BeginSceneChange()) Start(LoadMenu());
}

// True only for the first request. The exchange sets the flag and returns its old value, so
// further requests are refused until OnSceneLoaded clears it. A refused request has still dropped
// the end sequence.
bool GameManager::BeginSceneChange() {
  DropEndSequence();
  return !std::exchange(changingScene_, true);
}

Routine GameManager::LoadGame(bool resetGame) {
  JugadoAJuego();
  displayTransition = resetGame ? DisplayTransition::GameToGame : DisplayTransition::MenuToGame;
  // Only the way in from the menu shows the transition and waits for it. A replay goes straight on
  // to the reset and the load.
  if (!resetGame) {
    transitionPrefab->SetActive(true);
    co_await Seconds(kTransitionInSeconds);
  }
  // Reset after the wait, just before the load, so the scene being left keeps its match state
  // while the transition covers it.
  ResetGameVariables();
  Scenes::Load(currentGame().scene.scenePath);
}

Routine GameManager::LoadMenu() {
  ctrlCuentaAtras->Object().SetActive(false);
  displayTransition = DisplayTransition::GameToMenu;
  Orvane::AdsManager::Instance()->DestroyBanner();
  transitionPrefab->SetActive(true);
  co_await Seconds(kTransitionInSeconds);
  // The popups of the moment before an ad open first, and the interstitial follows them. The menu loads under
  // both at once, so that an ad that never ends cannot hold the player in the game.
  if (auto* popups = Orvane::RemoteConfigPopupsManager::Instance()) {
    popups->BeforeInterstitial({});
  } else {
    Orvane::AdsManager::Instance()->ShowInterstitialAd();
  }
  Scenes::Load(kMenuScene);
}

void GameManager::OnSceneLoaded() {
  changingScene_ = false;
  DropEndSequence();

  _canvas->SetCamera(Camera::Main());
  btnPausa->SetActive(InGameScene());
  // A scene without a marker leaves this null, and PlacePauseButton then leaves the button where
  // it is.
  pauseMarker_ = Scenes::FindByTag(kPauseMarkerTag);
  PlacePauseButton();

  vTutorial->SetActive(false);
  vPausa->SetActive(false);
  ventanaFin->Object().SetActive(false);
  // A transition still showing from the scene before puts off kLoaded by half a second.
  // MatchController::PollMatchSteps opens the tutorial on that step, so the tutorial waits too.
  if (transitionPrefab->ActiveSelf()) return TransitionOut();
  estado = MatchStep::kLoaded;
}

// Every frame, since the marker moves when the window is resized.
void GameManager::PlacePauseButton() {
  if (pauseMarker_) btnPausa->SetPosition(pauseMarker_->Position());
}

void GameManager::TransitionOut() { Start(FadeTransitionOut()); }

Routine GameManager::FadeTransitionOut() {
  transitionPrefab->Get<Animator>()->SetTrigger("out");
  co_await Seconds(kTransitionOutSeconds);
  estado = MatchStep::kLoaded;
  transitionPrefab->SetActive(false);
}

void GameManager::OnFrame() {
  if (Orvane::PauseManager::BackKeyPressed()) Return();
}

// The order of the tests decides which window answers. An open tutorial starts play, the end
// window goes to the menu, no window opens the pause, and an open pause resumes.
void GameManager::Return() {
  if (!InGameScene() || changingScene_) return;

  if (vTutorial->ActiveSelf()) {
    ctrl_Tutorial->ClickPlay();
  } else if (ventanaFin->Object().ActiveSelf()) {
    ventanaFin->ClickMenu();
  } else if (!vPausa->ActiveSelf()) {
    OpenPauseWindow();
  } else {
    SetPlayRunning(true);
    ctrl_Pausa->Unpause(true, Ctrl_Pausa::kCloseSeconds);
  }
}

void GameManager::OnAppFocus(bool hasFocus) {
  if (!pauseActive || !hasFocus || !InGameScene() || changingScene_ || ventanaFin->Object().ActiveSelf()) return;
  // Cleared once focus is back, even if the pause window is already open, so one request opens it
  // at most once. The early return above leaves the flag set for a later focus event.
  pauseActive = false;
  if (!vPausa->ActiveSelf()) OpenPauseWindow();
}

void GameManager::OpenPauseWindow() {
  vPausa->SetActive(true);
  ctrl_Pausa->ClickPausa(true);
}
