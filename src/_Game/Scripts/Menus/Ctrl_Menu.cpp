/*
 * Drives the main menu from its first frame to the start of a game. A tapped game is stored in the
 * game manager and the mode window then opens on it; the arrows change the manager's character
 * there, and picking a mode stores that too and loads the game. The choice lives in the manager,
 * so the game must be stored before the window opens, as its title is read back from there. Timed
 * steps run as routines beside the handlers.
 */
#include "_Game/Scripts/Menus/Ctrl_Menu.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Label.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Audio/AudioManager.h"
#include "Orvane/Localization/Localization.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace {

constexpr float kIntroSeconds = 3;

void PlayMenuMusic() { Orvane::AudioManager::Instance()->PlayMusic(Manager().menuBackgroundAudio, 1); }

}  // namespace

void Ctrl_Menu::OnFirstFrame() {
  const GameManager& manager = Manager();
  if (manager.displayTransition == GameManager::DisplayTransition::FirstTimeMenu) {
    // The intro starts the music itself after 3 seconds, so this branch must not start it as well.
    Start(PlayIntro());
  } else {
    PlayMenuMusic();
  }
  rookPointsText->SetText(std::to_string(manager.GetWinsPlayerpref(Character::Rook)));
  fennPointsText->SetText(std::to_string(manager.GetWinsPlayerpref(Character::Fenn)));
  Orvane::AdsManager::Instance()->DestroyBanner();
}

Routine Ctrl_Menu::PlayIntro() {
  for (const auto& animator : {bgAnimator, logoAnimator, scrollAnimator}) animator->SetEnabled(true);
  PlayClip(Manager().menuBackgroundIntro);
  co_await Seconds(kIntroSeconds);
  PlayMenuMusic();
}

void Ctrl_Menu::ClickJuego(int iJuego) {
  PlayClip(Manager().audioClick2);
  Manager().currentGameType = static_cast<Juego>(iJuego);
  MostrarOpcionesJuego();
}

void Ctrl_Menu::MostrarOpcionesJuego() {
  GameManager& manager = Manager();
  vModoJuego->SetActive(true);
  txtNombreJuegoAct->SetText(Orvane::Localization::Instance()->GetText(manager.currentGame().gameNameTextCode));

  if (manager.character == Character::None) manager.character = static_cast<Character>(Random::Int(0, 2));
  const bool rook = manager.character == Character::Rook;
  // The picker reads this bool to choose the hero it opens with.
  characterSelectorAnimator->SetBool("rook", rook);
  SwitchName(rook);
}

Routine Ctrl_Menu::CloseModeWindow() {
  PlayClip(Manager().audioClick);
  vModoJuego->Get<Animator>()->SetTrigger("close");
  // The window stays active for these 0.2 seconds so that its closing animation can be seen.
  co_await Seconds(kCloseSeconds);
  vModoJuego->SetActive(false);
}

void Ctrl_Menu::SwitchCharacter(const char* trigger) {
  // After a switch at 10.0, a tap at 10.4 is dropped and one at 10.6 counts, so a leap is never
  // cut short.
  if (Time::Now() - lastArrowTime <= kSwitchSeconds) return;
  lastArrowTime = Time::Now();
  characterSelectorAnimator->SetTrigger(trigger);
  Character& character = Manager().character;
  // The reference points into the manager, so this changes the stored choice, which the picker
  // reads half-way through the leap.
  character = RivalOf(character);
  SwitchName(character == Character::Rook);
}

Routine Ctrl_Menu::ShowName(bool rook) {
  co_await Seconds(kSwitchSeconds / 2);
  rookText->SetActive(rook);
  fennText->SetActive(!rook);
}

void Ctrl_Menu::ChooseMode(ModoJuego mode) {
  PlayClip(Manager().audioClick2);
  Manager().modoJuegoAct = mode;
  AbrirJuegoAct();
}

void Ctrl_Menu::AbrirJuegoAct() { Manager().CargarJuegoAct(false); }
