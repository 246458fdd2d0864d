// A runner ("corredor"): it goes where its stick points, picks things up, scores with the cap and steals it.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Trail.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/ContactListener.h"
#include "_Game/Scripts/Tools/Ctrl_JoyStick.h"

namespace Pillapilla {

class Ctrl_GameTag;

class Ctrl_CorredorTag : public Component, public ContactListener {
 public:
  static constexpr float kRadius = 0.75f;  // of its collider, in world units

  Ref<Ctrl_GameTag> ctrl_GameTag;
  int numJugador = 1;
  Ref<GameObject> goChar;     // the character, whose animator takes the float "velocidad"
  Ref<GameObject> goCharRot;  // the part that turns to face the way
  Ref<Animator> animator;     // takes the bool "boots"
  Ref<Ctrl_JoyStick> joystick;
  Ref<Camera> cameraPlayer;
  Ref<Body> body;
  Vec2 vMovCamara{};  // from the runner to its camera

  float velocidadBase = 10;
  float fMultiplicadorVelocidad = 1;  // what mud, boots and a stun make of that speed in this frame

  int numBarrosTocando = 0;    // the mud patches that it stands in
  Ref<GameObject> goPartLodo;  // their splashes

  bool conZapato = false;  // wears boots
  float multiplicadorZapato = 2;
  float tZapatoRestante = 0, tZapatoMax = 5;  // the seconds that they have left, and that they last
  Ref<Trail> trailBota;

  bool conGorra = false;       // wears the cap
  Ref<GameObject> goGorraOro;  // the cap on its head
  double tIniCorona = 0;       // when it last scored
  bool invencible = false;     // cannot be robbed
  bool stunned = false;
  Ref<GameObject> goPartStunned;

  Event<> onPickUp, onSteal;

  // "Take the crown away": it loses the cap and is stunned.
  void QuitarCorona();

  float DistanceTo(const GameObject& other) const { return glm::distance(Object().Position(), other.Position()); }
  void Face(Vec2 direction) { goCharRot->SetLocalRotation(AngleOf(direction) - 90); }
  void ShowPace(float pace) { goChar->Get<Animator>()->SetFloat("velocidad", pace); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerExit(GameObject& other) override;
  void OnCollision(GameObject& other) override;

  void UpdateSpeedFactor();
  void Run(Vec2 direction);
  void Score();
  void StealFrom(Ctrl_CorredorTag& rival);
  void WearCap(bool wear);
  void WearBoots(bool wear);
  // "Wait, and end" each of these.
  Routine EsperarQuitarInvencible();
  Routine EsperarQuitarStunned();
};

}  // namespace Pillapilla
