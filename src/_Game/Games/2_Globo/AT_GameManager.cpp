/*
 * Runs a race to a set number of taps, with a balloon for each player that grows as they tap.
 * Buttons, test keys and the computer's routine all go through PressButton, which only counts and
 * shows the tap. The winner is found separately, by TestGoal once a frame, and TerminarPartida
 * shows the result. Iniciar opens play and, in a solo match, starts the computer's tapping.
 */
#include "_Game/Games/2_Globo/AT_GameManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"
#include "_Game/Scripts/Games/TestKeys.h"

namespace Globo {

void AT_GameManager::OnCreate() {
  if (Manager().character != Character::Fenn) return;
  // Both figures are switched off while their sprites change, so neither animator runs during the
  // swap.
  animatorP1->Object().SetActive(false);
  animatorP2->Object().SetActive(false);
  p1Image->sprite = fennBaseSsprite;
  p2Image->sprite = rookBaseSsprite;
  animatorP1->Object().SetActive(true);
  animatorP2->Object().SetActive(true);
}

void AT_GameManager::OnFirstFrame() { BecomeInstance(); }

void AT_GameManager::OnFrame() {
  PollMatchSteps();
  for (const int player : kPlayers) {
    if (TestKeyFor(player)) PressButton(player, {});
  }
  TestGoal();
}

// Also after the end, when it only finds play stopped.
void AT_GameManager::TestGoal() {
  // If both players get there within the same frame, player 1 wins.
  const bool p1Done = numberofTapsP1 >= numerOfTapsToAchieve;
  if (!p1Done && numberofTapsP2 < numerOfTapsToAchieve) return;
  m_state = AT_STATE::END;
  TerminarPartida(p1Done ? kBottomWins : kTopWins);
}

void AT_GameManager::EndGame() {
  m_state = AT_STATE::END;
  TerminarPartida(numberofTapsP1 >= numerOfTapsToAchieve ? kBottomWins : kTopWins);
}

void AT_GameManager::Iniciar() {
  GameManager& manager = Manager();
  manager.iniciado = true;
  manager.countDownEnd = true;
  // From here on AT_Button ignores fingers on player 2's button.
  if (manager.IsSolo()) isIAPlaying = true;
  m_state = AT_STATE::COUNTDOWN;
  CountdownEnd();
}

void AT_GameManager::CountdownEnd() {
  // Must be set before StartIA, which gives up at its first check in any other state.
  m_state = AT_STATE::GAME;
  if (Manager().IsSolo()) Start(StartIA());
}

float AT_GameManager::BalloonScale(int taps) const {
  // Grows evenly from 1 to 1 + kGrowth and stops there: half the taps needed give 1 + kGrowth / 2.
  // The casts keep the division from dropping the fraction.
  return 1 + kGrowth * Clamp01(static_cast<float>(taps) / static_cast<float>(numerOfTapsToAchieve));
}

void AT_GameManager::PressButton(int playerIndex, Vec2 position) {
  GameManager& manager = Manager();
  if (manager.gameEnd) return;
  const bool first = playerIndex == 1;
  int& taps = first ? numberofTapsP1 : numberofTapsP2;
  ++taps;
  (first ? p1Balloon : p2Balloon)->SetLocalScale(BalloonScale(taps));
  PlayClip(manager.fireTapAudio);
  onTap.Raise(first ? 1 : 2);
  // The computer's taps come with no real position, so player 2's particles are left to matches
  // between two people on one device.
  if (!first && manager.modoJuegoAct != ModoJuego::MultiLocal) return;
  tapsLayer->Instantiate(particles, position).Destroy(kParticlesSeconds);
}

// The first tap comes as soon as play starts. A pause holds the next one back.
Routine AT_GameManager::StartIA() {
  for (;;) {
    // Checked again after each wait, so the routine ends by itself once the match is over.
    if (m_state != AT_STATE::GAME || Manager().gameEnd) co_return;
    PressButton(2, {});
    co_await Seconds(kIASeconds);
    co_await Until([] { return !Manager().pauseGame; });
  }
}

void AT_GameManager::TerminarPartida(int iGanador) {
  // TestGoal calls this on every frame after the goal is reached, so the flag keeps the sound to
  // one playing.
  if (!std::exchange(fireAudioLaunched, true)) PlayClip(Manager().fireCelebrationAudio);
  // Lets the first call through and stops the repeats, so the balloon bursts and the winner is
  // declared once.
  if (!Manager().iniciado || Decided()) return;
  Log::Info("Terminar partida: {}", iGanador);
  const bool p1Won = iGanador == kBottomWins;
  (p1Won ? p1Balloon : p2Balloon)->SetActive(false);
  (p1Won ? p1Celebration : p2Celebration)->SetActive(true);
  (p1Won ? p1Explosion : p2Explosion)->SetActive(true);
  DeclareWinner(p1Won ? 1 : 2);
}

}  // namespace Globo
