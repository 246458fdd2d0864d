// The balloon race's controller: each tap blows up the player's balloon, and the first to burst wins.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Orvane/Utility/Singleton.h"
#include "_Game/Scripts/Games/MatchController.h"

namespace Globo {

// The game's own phase.
enum class AT_STATE { INIT, COUNTDOWN, GAME, END };

// Its Instance() is set on its first frame.
class AT_GameManager : public MatchController, public Instanced<AT_GameManager> {
 public:
  // The winner codes, which are not the players' numbers: 2 is player 1, anything else player 2.
  static constexpr int kBottomWins = 2, kTopWins = 1;
  // The computer's seconds between taps.
  static constexpr float kIASeconds = 0.35f;
  // How much a balloon grows, on top of its first size, once it has all its taps.
  static constexpr float kGrowth = 2;
  // The tap effect lasts this long.
  static constexpr float kParticlesSeconds = 0.5f;

  bool fireAudioLaunched = false;  // the celebration has been heard
  AT_STATE m_state = AT_STATE::INIT;
  Ref<Animator> animatorP1, animatorP2;  // the two heroes
  Ref<GameObject> p1Balloon, p1Explosion, p1Celebration;
  Ref<GameObject> p2Balloon, p2Explosion, p2Celebration;
  int numerOfTapsToAchieve = 150;  // "number of taps to achieve": the one that bursts the balloon
  int numberofTapsP1 = 0, numberofTapsP2 = 0;
  bool isIAPlaying = false;  // the computer plays player 2
  // The scene has Rook's face at the bottom and Fenn's at the top. They change over when player 1 is Fenn.
  Ref<Image> p1Image, p2Image;
  Sprite rookBaseSsprite, fennBaseSsprite;
  Template particles;         // the tap effect
  Ref<GameObject> tapsLayer;  // it lies there, on the canvas before the camera, so as to be drawn in its pixels

  // With the player whose balloon took a tap.
  Event<int> onTap;

  // One tap for that player, at a point of the world.
  void PressButton(int playerIndex, Vec2 position);
  void CountdownEnd();
  // Nothing calls it: it ends the match as the goal test does.
  void EndGame();

  void Iniciar() override;
  void TerminarPartida(int iGanador) override;

  // From 1 to 1 + kGrowth.
  float BalloonScale(int taps) const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void TestGoal();
  Routine StartIA();
};

}  // namespace Globo
