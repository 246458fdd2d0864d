/*
 * Runs the horse race from the countdown to the winner. Run presses set a track's target speed by
 * how quickly they follow each other, and a jump locks that player's buttons until the landing.
 * Each frame handles the pause, then the match steps, then the test keys, while OnStep scrolls the
 * scenery at the tracks' speed. A track's arrival stops both tracks and ends the match, and the
 * match's end event starts the celebration.
 */
#include "_Game/Games/3_Skate/HR_GameManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Image.h"
#include "Orvane/Audio/AudioManager.h"
#include "_Game/Games/3_Skate/HR_JumpButton.h"
#include "_Game/Games/3_Skate/HR_RunButton.h"
#include "_Game/Games/3_Skate/HR_TrackManager.h"
#include "_Game/Scripts/GameManager/GameManager_Sports.h"
#include "_Game/Scripts/Games/TestKeys.h"

namespace Skate {
namespace {

constexpr float kJumpSeconds = 1;
constexpr float kTestKeySpeedMult = 200;

}  // namespace

int RidingDifficulty() { return static_cast<int>(GameManager_Sports::GetDifficulty(OlympicGames::HORSE_RIDING)); }

void HR_GameManager::OnCreate() {
  onMatchEnded.Add(*this, &HR_GameManager::Celebrate);
  if (Manager().IsSolo()) {
    ShowButtons(2, false);
    m_trackmanagers[1]->m_isIA = true;
  }
  ShowButtons(1, false);
  // The scene has Rook as player 1 and Fenn as player 2 to begin with. Setup that both characters
  // need has to go above this return.
  if (Manager().character != Character::Fenn) return;
  p1Rook->SetActive(false);
  p1Fenn->SetActive(true);
  p2Rook->SetActive(true);
  p2Fenn->SetActive(false);
}

void HR_GameManager::OnFirstFrame() {
  BecomeInstance();
  DisableButtons();
  p1Animator->SetTrigger("stop");
  p2Animator->SetTrigger("stop");
}

// The pause comes first: a race that starts as a pause ends must not get back the buttons of the countdown.
void HR_GameManager::OnFrame() {
  WatchPause();
  PollMatchSteps();
  ReadTestKeys();
}

void HR_GameManager::ReadTestKeys() {
  for (const int player : kPlayers) {
    if (!TestKeyFor(player)) continue;
    m_trackmanagers[player - 1]->speedMult = kTestKeySpeedMult;
    PressRunButton(player);
  }
  if (Manager().gameEnd || !Input::Pressed(Key::Space)) return;
  for (const int player : kPlayers) PressJumpButton(player);
}

void HR_GameManager::WatchPause() {
  const bool paused = Manager().pauseGame;
  // Only a change of the pause does anything. Slots 0 and 1 keep the run buttons' state, 2 and 3
  // the jump buttons', saved as the pause begins and given back as it ends, so a button locked by
  // a jump stays locked.
  if (std::exchange(lastPauseStatus, paused) == paused) return;
  for (const int i : {0, 1}) {
    bool &canRun = pauseButtonsFlags[i], &canJump = pauseButtonsFlags[2 + i];
    if (paused) {
      canRun = m_runBbuttons[i]->m_cg->interactable;
      canJump = m_jumpButtons[i]->m_cg->interactable;
    }
    m_runBbuttons[i]->Enable(canRun && !paused && !Decided());
    m_jumpButtons[i]->Enable(canJump && !paused && !Decided());
  }
  ShowButtons(1, !paused);
}

void HR_GameManager::OnStep() {
  if (Manager().pauseGame) return;
  for (const int layer : {0, 1}) {
    parallaxBot->Child(layer).Get<Image>()->Scroll({SceneryRate(*m_trackmanagers[0], layer) * Time::Delta(), 0});
    parallaxTop->Child(layer).Get<Image>()->Scroll({-SceneryRate(*m_trackmanagers[1], layer) * Time::Delta(), 0});
  }
}

float HR_GameManager::SceneryRate(const HR_TrackManager& track, int layer) const {
  // In proportion to the track's speed, so the scenery stands still when the horse does. A larger
  // divisor makes a layer slower.
  return track.m_speed * m_baseMovement * 2 / (layer == 0 ? parallaxSpeedDivisor1 : parallaxSpeedDivisor2);
}

void HR_GameManager::Iniciar() {
  if (Decided()) return;  // by the test keys, during the countdown
  m_state = HR_STATE::COUNTDOWN;
  Manager().iniciado = true;
  CountdownEnd();
}

void HR_GameManager::CountdownEnd() {
  m_state = HR_STATE::GAME;
  for (const auto& button : m_runBbuttons) button->Enable(true);
  if (Manager().IsSolo()) m_trackmanagers[1]->StartIA();
}

void HR_GameManager::PressRunButton(int playerIndex) {
  const int i = playerIndex - 1;
  HR_TrackManager& track = *m_trackmanagers[i];
  track.SetMoving(true);
  // The first press has no earlier one to measure from, so it sets no target speed. After that the
  // seconds between presses count: 0.2 gives 80% of m_speedLimit, and a second or more gives 0.
  if (std::exchange(m_started[i], true)) {
    m_pressRate[i] = static_cast<float>(Time::Now() - m_lastPress[i]);
    track.m_targetSpeed = m_speedLimit * (1 - Clamp01(m_pressRate[i]));
    track.m_lastSpeedSet = Time::Now();
  }
  m_lastPress[i] = Time::Now();
  Urge(playerIndex, "move");
}

void HR_GameManager::PressJumpButton(int playerIndex) {
  Urge(playerIndex, "jump");
  // Both buttons stay locked for the whole jump; Land gives them back.
  EnableButtons(playerIndex, false);
  m_trackmanagers[playerIndex - 1]->m_isJumping = true;
  Start(Land(playerIndex));
}

// The computer's taps are silent.
void HR_GameManager::Urge(int player, const char* trigger) {
  (player == 1 ? p1Animator : p2Animator)->SetTrigger(trigger);
  if (player == 1 || !Manager().IsSolo()) PlayClip(Manager().gallopingAudio);
}

Routine HR_GameManager::Land(int player) {
  co_await Seconds(kJumpSeconds);
  // Also until WatchPause has put the buttons back as the jump had them, which would otherwise undo this for good.
  co_await Until([this] { return !Manager().pauseGame && !lastPauseStatus; });
  m_trackmanagers[player - 1]->m_isJumping = false;
  // If the race was decided in mid-air, this keeps the buttons off.
  EnableButtons(player, !Decided());
}

void HR_GameManager::ShowButtons(int player, bool shown) {
  m_runBbuttons[player - 1]->Object().SetActive(shown);
  m_jumpButtons[player - 1]->Object().SetActive(shown);
}

void HR_GameManager::EnableButtons(int player, bool enabled) {
  m_runBbuttons[player - 1]->Enable(enabled);
  m_jumpButtons[player - 1]->Enable(enabled);
}

void HR_GameManager::DisableButtons() {
  for (const int player : kPlayers) EnableButtons(player, false);
}

void HR_GameManager::ArrivedToFinish(HR_TrackManager& trackManager) {
  DisableButtons();
  ++(&trackManager == m_trackmanagers[0].Get() ? m_p1Score : m_p2Score);
  Orvane::AudioManager::Instance()->StopMusic();
  m_state = HR_STATE::END;
  for (const auto& track : m_trackmanagers) track->SetMoving(false);
  // Level scores give kTopWins, so the Decided() check in TerminarPartida matters if the second
  // horse arrives after the first has won: at 1 to 1 the earlier result stands.
  TerminarPartida(m_p1Score > m_p2Score ? kBottomWins : kTopWins);
}

void HR_GameManager::TerminarPartida(int iGanador) {
  if (Decided()) return;
  Log::Info("Terminar partida: {}", iGanador);
  // From here on the winner is a player number: kTopWins becomes 2, any other code 1.
  DeclareWinner(iGanador == kTopWins ? 2 : 1);
}

void HR_GameManager::Celebrate(int winner) {
  (winner == 1 ? victoryBot : victoryTop)->SetActive(true);
  PlayClip(Manager().horseRaceCelebrationAudio);
}

}  // namespace Skate
