// The how-to-play window of the current game. Closing it lets the waiting game start its countdown.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"

class Animator;
class Label;

class Ctrl_Tutorial : public Component {
 public:
  static constexpr float kCloseSeconds = 0.5f;

  // A lesson, and a game's tutorial. Both hold text codes: of the explanation, and of the game's name.
  struct LeccionTutorial {
    std::string explicacion;
  };
  struct TutorialJuego {
    std::string nombreJuego;
    std::vector<LeccionTutorial> aLecciones;
  };

  Ref<Label> txtTitulo;
  Ref<Label> txtDescripcion;
  Ref<GameObject> tutorialImageContainer;  // a hidden picture for each game, in the order of Juego
  Ref<Animator> animator;                  // triggers "play" and "close"

  TutorialJuego ObtTutorial() const;  // "get": the current game's
  void SetTutorial(const TutorialJuego& tuto);
  void SetLeccion(int iSeccion);

  void ClickPlay() { Start(CloseWith("play")); }
  void ClickClose() { Start(CloseWith("close")); }
  void CerrarTutorial();  // "close"

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine CloseWith(const char* trigger);

  TutorialJuego tutorialAct;  // the one shown
};
