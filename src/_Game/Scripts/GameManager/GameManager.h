// The one object that outlives every scene: the menu's choices, the match's state, the tallies and the windows.
//
// It never calls a game. The games poll its fields and move `estado` on (see MatchController).
#pragma once

#include "Orvane/Utility/Singleton.h"
#include "_Game/Scripts/GameManager/ClipBank.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"

class Canvas;
class Ctrl_CuentaAtras;
class Ctrl_Pausa;
class Ctrl_Tutorial;
class Ctrl_VentanaFinJuego;

// The values of GameManager::estado.
namespace MatchStep {
inline constexpr int kLoading = -1, kLoaded = 0, kTutorial = 1, kCountdown = 2, kPlay = 3;
}

class GameManager : public Singleton<GameManager>, public ClipBank {
 public:
  // The kind of the last scene change.
  enum class DisplayTransition { FirstTimeMenu, MenuToGame, GameToMenu, GameToGame };

  static constexpr const char* kMenuScene = "Menu";
  static constexpr const char* kPauseMarkerTag = "btnPausaReference";
  static constexpr const char* PP_PuntosRook = "puntosRook";  // wins in this run
  static constexpr const char* PP_PuntosFenn = "puntosFenn";

  const GamesInfo* _gamesInfo = &Catalogue();
  Juego currentGameType{};
  ModoJuego modoJuegoAct = ModoJuego::Solo;  // the current mode
  Character character = Character::Rook;     // player 1's

  bool pauseGame = false;
  bool iniciado = false;  // "started": play is running
  bool countDownEnd = false;
  bool tutorialVisto = false;  // "tutorial seen"
  bool gameEnd = false;
  int estado = MatchStep::kLoading;  // "state"

  // The overlay canvas and what lies on it. A `v` is a window's object.
  Ref<Canvas> _canvas;
  Ref<GameObject> vTutorial;
  Ref<Ctrl_Tutorial> ctrl_Tutorial;
  Ref<GameObject> btnPausa;
  Ref<GameObject> vPausa;
  Ref<Ctrl_Pausa> ctrl_Pausa;
  Ref<Ctrl_CuentaAtras> ctrlCuentaAtras;  // the countdown
  Ref<Ctrl_VentanaFinJuego> ventanaFin;   // the end window
  Ref<GameObject> transitionPrefab;       // has an animator with the trigger "out"
  DisplayTransition displayTransition = DisplayTransition::FirstTimeMenu;

  const std::vector<GameInfo>& gamesInfo() const { return _gamesInfo->gamesInfo; }
  const GameInfo& currentGame() const;

  bool IsSolo() const { return modoJuegoAct == ModoJuego::Solo; }
  bool IsLive() const { return iniciado && !pauseGame && !gameEnd; }
  bool InGameScene() const;
  Character CharacterOf(int player) const { return player == 1 ? character : RivalOf(character); }

  // The match. MostrarTutorial shows the tutorial, unasked only the first time.
  void MostrarTutorial(bool forceDisplay);
  void StartGame();
  // A banner lies above everything, so it waits while a window is open; the last to close asks again.
  void ShowBannerIfClear() const;
  void EndGame();
  void ResetGameVariables();

  // For the pause window: stops or restarts play, if it has begun and not ended.
  void SetPlayRunning(bool running);

  // The tallies. `i` is 0 for player 1's character, and anything else for the other.
  void AddWinPlayerpref(int i);
  int GetWinsPlayerpref(int i) const;
  int GetWinsPlayerpref(Character whose) const;
  void ResetWinsPlayerpref(int i);
  const char* GetPlayerPointsPlayerPref(int i) const;
  void JugadoAJuego();  // counts a game played

  // Scene changes: "load the current game" and "load the menu". One that is under way is never doubled.
  void CargarJuegoAct(bool resetGame);
  void CargarMenu();
  void TransitionOut();

  // The back key.
  void Return();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override { PlacePauseButton(); }
  void OnAppPause(bool) override { pauseActive = true; }
  void OnAppFocus(bool hasFocus) override;
  void OnSceneLoaded();

  Routine EndGameSequence();
  Routine LoadGame(bool resetGame);
  Routine LoadMenu();
  Routine FadeTransitionOut();
  bool BeginSceneChange();
  void DropEndSequence();
  void PlacePauseButton();
  void OpenPauseWindow();

  bool pauseActive = false;  // the app was paused or resumed since the focus handling last acted
  bool changingScene_ = false;
  Ref<Task> endSequence_;
  Ref<GameObject> pauseMarker_;
};

// It exists from the splash on, so scripts and scene builders may count on it.
inline GameManager& Manager() { return *GameManager::Instance(); }
