// The horse race's controller: it turns the pace of taps into speed, times the jumps and names the winner.
#pragma once

#include <array>

#include "Engine/Animation/Animator.h"
#include "Orvane/Utility/Singleton.h"
#include "_Game/Scripts/Games/MatchController.h"

namespace Skate {

class HR_JumpButton;
class HR_RunButton;
class HR_TrackManager;

enum class HR_STATE { INIT, COUNTDOWN, GAME, END };

// Its Instance() is set on its first frame, which comes before the tracks'.
class HR_GameManager : public MatchController, public Instanced<HR_GameManager> {
 public:
  // The winner codes, which are not the players' numbers.
  static constexpr int kTopWins = 1, kBottomWins = 2;

  int m_trackPartsToFinish = 25;
  int m_obstacleInterval = 3;
  float m_baseMovement = 150;  // scroll for each unit of speed
  float m_speedLimit = 5;
  float m_speedChangePace = 0.005f;  // in a physics step
  // By difficulty: the computer's seconds between taps, and what a hit leaves of the speed.
  std::array<float, 5> m_IApressRates{0.3f, 0.27f, 0.24f, 0.21f, 0.18f};
  std::array<float, 5> m_obstacleHitPenalties{0.32f, 0.29f, 0.26f, 0.23f, 0.2f};

  // Pairs hold player 1's and then player 2's.
  std::array<Ref<HR_RunButton>, 2> m_runBbuttons;
  std::array<Ref<HR_JumpButton>, 2> m_jumpButtons;
  std::array<Ref<HR_TrackManager>, 2> m_trackmanagers;
  HR_STATE m_state = HR_STATE::INIT;

  // Each has two children that scroll, the nearer first. The top ones scroll backwards, so they are drawn mirrored.
  Ref<GameObject> parallaxTop, parallaxBot;
  float parallaxSpeedDivisor1 = 2000, parallaxSpeedDivisor2 = 3000;
  Ref<GameObject> victoryTop, victoryBot;
  Ref<GameObject> p1Rook, p1Fenn, p2Rook, p2Fenn;
  Ref<Animator> p1Animator, p2Animator;  // with the triggers "stop", "move" and "jump"

  void PressRunButton(int playerIndex);
  void PressJumpButton(int playerIndex);
  void CountdownEnd();
  void ArrivedToFinish(HR_TrackManager& trackManager);
  void DisableButtons();

  void Iniciar() override;
  void TerminarPartida(int iGanador) override;

  // In widths of its picture a second, for the nearer layer (0) or the farther (1).
  float SceneryRate(const HR_TrackManager& track, int layer) const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;
  void OnCountdownBegins() override { ShowButtons(1, true); }

  void ReadTestKeys();
  void WatchPause();
  void ShowButtons(int player, bool shown);
  void EnableButtons(int player, bool enabled);
  void Urge(int player, const char* trigger);
  Routine Land(int player);
  void Celebrate(int winner);

  int m_p1Score = 0, m_p2Score = 0;  // arrivals
  std::array<bool, 2> m_started{};
  std::array<double, 2> m_lastPress{};
  std::array<float, 2> m_pressRate{};       // seconds between the last two taps
  std::array<bool, 4> pauseButtonsFlags{};  // run 1, run 2, jump 1, jump 2
  bool lastPauseStatus = false;
};

// The index into the tables above.
int RidingDifficulty();

}  // namespace Skate
