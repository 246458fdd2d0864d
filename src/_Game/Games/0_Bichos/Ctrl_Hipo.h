// A hippo: it bites when its half of the screen is touched, and scores the balls that meet its mouth. It is the
// computer player too.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"
#include "_Game/Games/0_Bichos/Ctrl_GameHipos.h"

namespace Bichos {

class Ctrl_Hipo : public Component, public ContactListener {
 public:
  bool comiendo = false;  // in the middle of a bite
  Ref<Animator> anim;
  Ref<BoxCollider> colliderComer;  // the mouth
  int iJugador = kTopHippo;
  bool cpu = false;
  Ref<Ctrl_GameHipos> game;
  int puntos = 0;
  Ref<Label> txtPuntos;
  Ref<Animator> txtPuntosAnimator;
  Ref<GameObject> goCentro;           // where the two halves of the screen meet
  Ref<Particles> partículasHostiaca;  // the bite's splash

  // With the ball and what it scored.
  Event<GameObject&, int> onEaten;

  // "Eat": starts a bite.
  void Comer();
  Routine EsperarYComerCPU();  // "wait and eat", for the computer

  // The bite's animation calls these: the mouth opens, it shuts, and the bite is over.
  void ActivarColliderComer();
  void DesactivarColliderComer() { ActivarColliderComer(false); }
  void AnimacionTerminadaComer();
  void ActivarColliderComer(bool activar) { colliderComer->SetEnabled(activar); }

  // Ends the match if they reach the target.
  void AddPoints(int points);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(GameObject& other) override;

  void ShowScore();
  int HalfAt(Vec2 screenPoint) const;
  int WorthOf(const Ctrl_PelotaHipo& ball) const;
  Routine EfectoGanarPuntos(int numPuntos, Vec2 vPos);  // "the effect of winning points"
};

}  // namespace Bichos
