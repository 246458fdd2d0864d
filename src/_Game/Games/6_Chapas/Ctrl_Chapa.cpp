/*
 * Takes a cap from drag to rest. A finger's shot and the computer's both end in Launch, which
 * pushes the body and starts a short wait; after that OnFrame watches the speed, and Stop decides
 * whether the cap lies on the road or bursts. Collisions lead into the same watch. Trigger
 * contacts keep the count of road pieces that Stop relies on, and report checkpoints and the
 * finish to the race controller.
 */
#include "_Game/Games/6_Chapas/Ctrl_Chapa.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/6_Chapas/Ctrl_GameCapRace.h"
#include "_Game/Games/6_Chapas/Ctrl_TiradorChapas.h"

namespace Chapas {
namespace {

// The longest drag of 300 pixels gives 900, the same as the shooter's kFullForce.
constexpr float kForcePerPixel = 3;
constexpr float kSmallestArrow = 0.4f, kPixelsPerArrowScale = 100;
constexpr float kLaunchSeconds = 0.5f, kBurstSeconds = 1.5f;

}  // namespace

// The starting place counts as valid, so a first shot that ends off the road has somewhere to
// return to.
void Ctrl_Chapa::OnFirstFrame() {
  body = Object().Get<Body>();
  vMovCamara = camChapa->Object().Position() - Object().Position();
  vPosUltimaValida = Object().Position();
}

void Ctrl_Chapa::OnFrame() {
  if (!Manager().IsLive()) return;
  camChapa->Object().SetPosition(Object().Position() + vMovCamara);
  const float speed = glm::length(body->Velocity());
  // A push from a cap that already touched this one is no new collision. Unwatched, it would never quite stop.
  if (speed > 0 && !justShot_) moviendo = true;
  // Even a nudge to a speed of 0.3 passes through here: it sets moviendo and is stopped in the
  // same frame, which checks the road again.
  if (moviendo && speed < kStopSpeed) Stop();
}

void Ctrl_Chapa::Stop() {
  body->SetVelocity({});
  moviendo = false;
  tirador->cpuTirando = false;
  // Two pieces can be touched at once, so crossing from one to the next may count 1, 2, 1. Only a
  // count of 0 means off the road.
  if (iTocandoCarreteras <= 0) return PosicionInvalida();
  goIndicadorTirar->SetActive(true);
  vPosUltimaValida = Object().Position();
  ctrl_GameCapRace->ActualizarPosMiniMapa(iJugador);
  PlayClip(Manager().maybeThrowAudio);
  onSafeStop.Raise();
}

void Ctrl_Chapa::OnTouchDown(const Touch& touch) {
  // Just after a launch moviendo is still false, so it is the speed that refuses a new drag during
  // that time.
  if (tirando || moviendo || body->Velocity() != Vec2{}) return;
  Log::Info(">>OnMouseDown");
  tirando = true;
  vPosIni = touch.position;
}

void Ctrl_Chapa::OnTouchActualizar(const Touch& touch, bool rotado) {
  if (!tirando) return;
  if (touch.phase == TouchPhase::Ended) return Tirar(touch, rotado);
  if (touch.phase == TouchPhase::Cancelled) return DropDrag();
  const float length = DragLength(touch);
  // A drag of 100 pixels gives a scale of 1.4, and the longest one 3.4.
  goFlecha->SetLocalScale(length / kPixelsPerArrowScale + kSmallestArrow);
  goFlecha->SetLocalRotation(ShotDegrees(touch, rotado) - 90);  // it is drawn pointing up
  goFlecha->SetActive(length > 0);
}

void Ctrl_Chapa::DropDrag() {
  tirando = false;
  goFlecha->SetActive(false);
}

float Ctrl_Chapa::ShotDegrees(const Touch& touch, bool rotado) const {
  // The shot goes against the drag: pulling straight down (-90) shoots at 90, which is up. For a
  // player who sees the world turned, the same pull gives 270.
  return AngleOf(touch.position - vPosIni) + 180 + (rotado ? 180 : 0);
}

void Ctrl_Chapa::Tirar(const Touch& touch, bool rotado) {
  Launch(Direction(ShotDegrees(touch, rotado)) * DragLength(touch) * kForcePerPixel);
}

// Despite its name, fRelFuerza is the whole force and not a fraction of the full one.
void Ctrl_Chapa::TiroCPU(float angulo, float fRelFuerza) { Launch(Direction(glm::degrees(angulo)) * fRelFuerza); }

void Ctrl_Chapa::Launch(Vec2 force) {
  DropDrag();
  body->AddForce(force);
  goIndicadorTirar->SetActive(false);
  Start(EsperarComprobarParar());
  PlayClip(Manager().throwAudio);
  onShot.Raise();
}

// Until the force has acted the speed is still zero, so watching at once would take the cap for
// stopped before it had left.
Routine Ctrl_Chapa::EsperarComprobarParar() {
  justShot_ = true;
  co_await Seconds(kLaunchSeconds);
  justShot_ = false;
  moviendo = true;
}

Routine Ctrl_Chapa::EsperarRecolocar() {
  auto& collider = *Object().Get<CircleCollider>();
  goCirculo->SetActive(false);
  goPartExplosion->Restart();
  collider.SetEnabled(false);
  PlayClip(Manager().explosionAudio);
  onBurst.Raise();

  co_await Seconds(kBurstSeconds);
  goIndicadorTirar->SetActive(true);
  // The cap is moved before its collider and circle return, so that it is neither hit nor seen
  // where it burst.
  Object().SetPosition(vPosUltimaValida);
  collider.SetEnabled(true);
  goCirculo->SetActive(true);
  tirador->cpuTirando = false;
  onPutBack.Raise();
}

void Ctrl_Chapa::OnCollision(GameObject&) {
  goIndicadorTirar->SetActive(false);
  // This also puts a resting cap under watch, so one that is knocked off the road bursts as well.
  moviendo = true;
  goFlecha->SetActive(false);
  ctrl_GameCapRace->SonidoChoque();
  onCrash.Raise();
}

void Ctrl_Chapa::OnTriggerEnter(GameObject& other) {
  if (other.tag == kRoadTag) ++iTocandoCarreteras;
  if (other.tag == kCheckpointTag) {
    if (!ctrl_GameCapRace) ctrl_GameCapRace = Scenes::FindByName("Game")->Get<Ctrl_GameCapRace>();
    ctrl_GameCapRace->ChapaCheckPoint(iJugador, other);
  }
  // Touching the finish ends the race at once; the cap need not come to rest there.
  if (other.tag == kFinishTag) ctrl_GameCapRace->TerminarPartida(iJugador);
}

void Ctrl_Chapa::OnTriggerExit(GameObject& other) {
  if (other.tag == kRoadTag) --iTocandoCarreteras;
}

}  // namespace Chapas
