// A bottle cap ("chapa"). It is shot like a sling; at rest off the road, it bursts and goes back to where it last lay.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/ContactListener.h"

namespace Chapas {

class Ctrl_GameCapRace;
class Ctrl_TiradorChapas;

// The tags of the triggers that a cap heeds.
inline constexpr char kRoadTag[] = "camino_chapas", kCheckpointTag[] = "checkpoint", kFinishTag[] = "meta_chapas";

class Ctrl_Chapa : public Component, public ContactListener {
 public:
  // Slower than this, it is stopped dead.
  static constexpr float kStopSpeed = 0.5f;

  Ref<Ctrl_GameCapRace> ctrl_GameCapRace;
  Ref<Camera> camChapa;        // follows it
  Ref<GameObject> goFlecha;    // the aiming arrow
  Vec2 vMovCamara{};           // from the cap to its camera
  int iTocandoCarreteras = 0;  // how many pieces of road it touches
  bool tirando = false;        // being dragged
  float maxDistancia = 300;    // the longest drag that counts, on the screen
  Vec2 vPosIni{};              // where the drag began
  Ref<Body> body;
  Ref<GameObject> goIndicadorTirar;  // shows that it is ready to be shot
  Vec2 vPosUltimaValida{};           // where it last came to rest on the road
  bool moviendo = false;             // moving, and watched for stopping
  Ref<GameObject> goCirculo;         // all that shows of the cap itself
  Ref<GameObject> goPartExplosion;
  int iJugador = 1;
  Ref<Ctrl_TiradorChapas> tirador;  // its shooter

  Event<> onShot, onCrash, onSafeStop, onBurst, onPutBack;

  // `rotado` says that its player sees the world turned by half a turn.
  void OnTouchDown(const Touch& touch);
  void OnTouchActualizar(const Touch& touch, bool rotado);
  // Ends a drag without a shot.
  void DropDrag();

  // "Shoot": a person's shot, and the computer's, whose angle is in radians.
  void Tirar(const Touch& touch, bool rotado);
  void TiroCPU(float angulo, float fRelFuerza);

  // "Invalid position".
  void PosicionInvalida() { Start(EsperarRecolocar()); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCollision(GameObject& other) override;
  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerExit(GameObject& other) override;

  float DragLength(const Touch& touch) const { return std::min(glm::distance(touch.position, vPosIni), maxDistancia); }
  float ShotDegrees(const Touch& touch, bool rotado) const;
  void Launch(Vec2 force);
  void Stop();
  Routine EsperarComprobarParar();  // "wait, then check for stopping"
  Routine EsperarRecolocar();       // "wait, then put back"

  bool justShot_ = false;
};

}  // namespace Chapas
