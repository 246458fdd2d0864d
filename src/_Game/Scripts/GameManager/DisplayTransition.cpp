/*
 * Decides, when its object is enabled, whether a transition overlay shows. On the first menu it
 * leaves everything as built; after that a splash hides itself, and other overlays stay dark
 * between two games until SetExit.
 */
#include "_Game/Scripts/GameManager/DisplayTransition.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "_Game/Scripts/GameManager/GameManager.h"

void DisplayTransition::OnEnable() {
  using Kind = GameManager::DisplayTransition;
  const Kind kind = Manager().displayTransition;
  if (kind == Kind::FirstTimeMenu) return;
  if (isSplash) return Object().SetActive(false);

  SetElementsActive(false);
  if (kind != Kind::GameToGame) SetElementsActive(true);
}

void DisplayTransition::SetElementsActive(bool active) {
  Object().Get<Image>()->SetEnabled(active);
  Object().Get<Animator>()->SetEnabled(active);
}

void DisplayTransition::SetExit() {
  // OnEnable may have switched the animator off, so it has to come on before the trigger.
  SetElementsActive(true);
  Object().Get<Animator>()->SetTrigger("exit");
}
