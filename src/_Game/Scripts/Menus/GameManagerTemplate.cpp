/*
 * Puts together the manager's object and the overlay that it shows over a scene. Each builder adds
 * its piece to one canvas and returns a handle that is stored in the manager. The pause button and
 * the pause window are then linked in both directions, which needs both to be built already.
 */
#include "_Game/Scripts/Menus/GameManagerTemplate.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "_Game/Scripts/GameManager/Ctrl_CuentaAtras.h"
#include "_Game/Scripts/GameManager/Ctrl_Pausa.h"
#include "_Game/Scripts/GameManager/Ctrl_Tutorial.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/GameManager/GameManagerSingletonController.h"
#include "_Game/Scripts/GameManager/PauseButton.h"
#include "_Game/Scripts/Menus/Screens.h"

namespace {
constexpr int kOverlayOrder = 100;  // above anything in a scene
}

void BuildGameManager(GameObject& object) {
  object.Add<GameManagerSingletonController>();
  auto& manager = object.Add<GameManager>();
  auto& canvas = AddCanvas(object, nullptr, kOverlayOrder);
  manager._canvas = canvas.Get<Canvas>();

  // From back to front.
  manager.ctrlCuentaAtras = BuildCountdown(canvas);
  // Built before the windows, so that they are drawn over the button.
  Button& pause = BuildPauseButton(canvas);
  manager.ctrl_Pausa = BuildPauseWindow(canvas);
  manager.ventanaFin = BuildEndWindow(canvas);
  manager.ctrl_Tutorial = BuildTutorialWindow(canvas);
  manager.transitionPrefab = BuildTransition(canvas);

  manager.btnPausa = pause.Object();
  manager.vPausa = manager.ctrl_Pausa->Object();
  manager.vTutorial = manager.ctrl_Tutorial->Object();
  manager.ctrl_Pausa->buttonPausa = pause;

  auto& pauseButton = pause.Object().Add<PauseButton>();
  pauseButton.vPausa = manager.ctrl_Pausa;
  pause.onClick.Add(pauseButton, &PauseButton::ClickPausa);

  // This must stay last: it hides what is on the canvas by now, the pause button and the countdown
  // included, and a piece added later would start out visible.
  for (const auto& window : canvas.Children()) window->SetActive(false);
}
