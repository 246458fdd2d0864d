/*
 * Fills and shows the how-to-play window, then closes it after a short animation. SetTutorial must
 * come before any SetLeccion, which reads the stored tutorial. The picture follows the manager's
 * current game at the moment the window is enabled.
 */
#include "_Game/Scripts/GameManager/Ctrl_Tutorial.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Localization/Localization.h"
#include "_Game/Scripts/GameManager/GameManager.h"

Ctrl_Tutorial::TutorialJuego Ctrl_Tutorial::ObtTutorial() const {
  const GameInfo& game = Manager().currentGame();
  return {game.gameNameTextCode, {{game.gameTutorialTextCode}}};
}

void Ctrl_Tutorial::SetTutorial(const TutorialJuego& tuto) {
  tutorialAct = tuto;
  txtTitulo->SetText(Orvane::Localization::Instance()->GetText(tuto.nombreJuego));
  SetLeccion(0);
}

void Ctrl_Tutorial::SetLeccion(int iSeccion) {
  // at() throws for a lesson that is not there; ObtTutorial gives just one, so 0 is the only valid
  // index for it.
  txtDescripcion->SetText(Orvane::Localization::Instance()->GetText(tutorialAct.aLecciones.at(iSeccion).explicacion));
}

void Ctrl_Tutorial::OnEnable() {
  Orvane::AdsManager::Instance()->HideBanner();
  tutorialImageContainer->Child(static_cast<int>(Manager().currentGameType)).SetActive(true);
}

void Ctrl_Tutorial::OnDisable() {
  for (const auto& picture : tutorialImageContainer->Children()) picture->SetActive(false);
}

Routine Ctrl_Tutorial::CloseWith(const char* trigger) {
  PlayClip(Manager().audioClick);
  animator->SetTrigger(trigger);
  co_await Seconds(kCloseSeconds);
  CerrarTutorial();
}

void Ctrl_Tutorial::CerrarTutorial() {
  // Hidden first, because ShowBannerIfClear shows nothing while the tutorial window is active.
  Object().SetActive(false);
  Manager().tutorialVisto = true;
  Manager().ShowBannerIfClear();
}
