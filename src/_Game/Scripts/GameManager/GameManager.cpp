// The match and the tallies. Scene changes, the back key and focus are in GameManagerScenes.cpp.
#include "_Game/Scripts/GameManager/GameManager.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Audio/AudioManager.h"
#include "_Game/Scripts/GameManager/Ctrl_CuentaAtras.h"
#include "_Game/Scripts/GameManager/Ctrl_Tutorial.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"
#include "_Game/Scripts/GameManager/GameManagerSingletonController.h"

namespace {

constexpr float kEndWindowDelay = 1.5f;
constexpr const char* kGamesPlayedKey = "num_juegos";

const char* TallyKey(Character character) {
  return character == Character::Rook ? GameManager::PP_PuntosRook : GameManager::PP_PuntosFenn;
}

void Store(std::string_view key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

// At the largest int the count stays put instead of overflowing.
void CountUp(std::string_view key) { Store(key, SaturatingAdd(Preferences::GetInt(key), 1)); }

}  // namespace

void GameManager::OnCreate() {
  // A spare copy must stop here: going on would register it as the instance and wipe the tallies
  // of the run.
  if (GameManagerSingletonController::IsSpareCopy(Object())) return SetEnabled(false);
  RegisterInstance();
  ResetWinsPlayerpref(0);
  ResetWinsPlayerpref(1);
  Scenes::OnLoaded().Add(*this, &GameManager::OnSceneLoaded);
}

const GameInfo& GameManager::currentGame() const { return *_gamesInfo->Find(currentGameType); }

void GameManager::MostrarTutorial(bool forceDisplay) {
  const auto tutorial = ctrl_Tutorial->ObtTutorial();
  ctrl_Tutorial->SetTutorial(tutorial);
  // The game's name code doubles as the key of its seen flag, where 0 means not yet shown.
  // Skipping the window must still set tutorialVisto, which is otherwise set when the window
  // closes.
  if (Preferences::GetInt(tutorial.nombreJuego) != 0 && !forceDisplay) {
    tutorialVisto = true;
    return;
  }
  Store(tutorial.nombreJuego, 1);
  vTutorial->SetActive(true);
}

void GameManager::StartGame() {
  const std::string& music = currentGame().backgroundMusicCode;
  // An empty code leaves the music as it is.
  if (!music.empty()) Orvane::AudioManager::Instance()->PlayMusic(music, 1);
  ctrlCuentaAtras->Object().SetActive(true);
  ShowBannerIfClear();
}

void GameManager::ShowBannerIfClear() const {
  if (pauseGame || changingScene_ || vTutorial->ActiveSelf() || ventanaFin->Object().ActiveSelf()) return;
  Orvane::AdsManager::Instance()->ShowBanner(false);
}

void GameManager::EndGame() {
  // A second call while the sequence is held, or one during a scene change, does nothing, so the
  // end window is not scheduled twice.
  if (!changingScene_ && !endSequence_) endSequence_ = Start(EndGameSequence());
}

Routine GameManager::EndGameSequence() {
  co_await Seconds(kEndWindowDelay);
  Orvane::AudioManager::Instance()->StopMusic();

  // Opened since the finish, or open when it came: the result takes their place.
  vTutorial->SetActive(false);
  vPausa->SetActive(false);
  ventanaFin->Object().SetActive(true);
  Orvane::AdsManager::Instance()->HideBanner();
}

void GameManager::DropEndSequence() {
  if (endSequence_) endSequence_->Stop();
}

// Forgets the match but not the choices: the game, mode, character and tallies stay.
void GameManager::ResetGameVariables() {
  gameEnd = pauseGame = iniciado = countDownEnd = tutorialVisto = false;
  estado = MatchStep::kLoading;
}

void GameManager::SetPlayRunning(bool running) {
  // Before play the flag is left alone, so resuming from a pause in the countdown does not start
  // the game early. After the end it stays false, even when running is true.
  if (estado == MatchStep::kPlay) iniciado = running && !gameEnd;
}

// The key follows the character, not the player: if player 1 is Fenn, 0 gives puntosFenn and 1
// gives puntosRook.
const char* GameManager::GetPlayerPointsPlayerPref(int i) const { return TallyKey(CharacterOf(i == 0 ? 1 : 2)); }
void GameManager::AddWinPlayerpref(int i) { CountUp(GetPlayerPointsPlayerPref(i)); }
int GameManager::GetWinsPlayerpref(int i) const { return Preferences::GetInt(GetPlayerPointsPlayerPref(i)); }
int GameManager::GetWinsPlayerpref(Character whose) const { return Preferences::GetInt(TallyKey(whose)); }
void GameManager::ResetWinsPlayerpref(int i) { Store(GetPlayerPointsPlayerPref(i), 0); }
void GameManager::JugadoAJuego() { CountUp(kGamesPlayedKey); }
