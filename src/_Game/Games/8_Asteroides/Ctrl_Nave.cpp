/*
 * Runs one ship through a live match: each frame it works out whether the shield is wanted, drains
 * energy for it, loses the ship once the energy is below zero and sets both bars. Rocks come in
 * through CollisionAsteroide, which goes by the shield state that the last OnFrame left in
 * escudoActivo. A hit only lowers the energy, so the loss itself waits for the next live frame.
 * DestruirNave then starts the slide and tells its listeners before it ends the match.
 */
#include "_Game/Games/8_Asteroides/Ctrl_Nave.h"

#include "Engine/Core/Time.h"
#include "Orvane/Audio/AudioManager.h"
#include "_Game/Games/8_Asteroides/Ctrl_GameNaves.h"
#include "_Game/Games/8_Asteroides/Ctrl_NavesIADetector.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Asteroides {
namespace {

constexpr double kShieldAfterSensing = 0.1;  // seconds
constexpr float kEffectSeconds = 2;
constexpr float kBurstScale = 0.05f;  // of a breaking rock's effect
constexpr float kSlideSeconds = 1, kSlideUnits = 3;

}  // namespace

void Ctrl_Nave::OnFirstFrame() {
  cam = Camera::Main();
  energiaAct = energiaMax;
  const bool rookIsPlayer1 = Manager().character == Character::Rook;
  // Number 1 is the top ship, so in a solo match the computer flies that one.
  controladoCPU = numJugador == 1 && Manager().IsSolo();
  // Each ship's shield is in its own pilot's look.
  const bool rookFlies = numJugador == 1 ? !rookIsPlayer1 : rookIsPlayer1;
  // With Fenn as player 1, ship number 1 gets Rook's shield and number 2 gets Fenn's.
  goEscudo = rookFlies ? goEscudoRook : goEscudoFenn;
}

void Ctrl_Nave::OnFrame() {
  if (!Manager().IsLive()) return;
  const bool wasShown = goEscudo->ActiveSelf();
  escudoActivo = ShieldWanted();
  const bool shown = escudoActivo && energiaAct > 0;
  goEscudo->SetActive(shown);
  if (!wasShown && shown) Orvane::AudioManager::Instance()->PlaySound(Manager().shieldAudio, 1);
  // A wanted shield costs one unit a second, so a full 20 lasts twenty seconds without a hit.
  if (escudoActivo) energiaAct -= Time::Delta();
  if (energiaAct < 0) DestruirNave();
  imgBarra->fillAmount = imgBarra2->fillAmount = std::clamp(energiaAct / energiaMax, 0.f, 1.f);
}

bool Ctrl_Nave::ShieldWanted() const {
  if (controladoCPU) {
    const double since = Time::Now() - ultimoMomentoAsteroideCerca;
    // The starting value of -1 means that nothing has been sensed yet.
    return ultimoMomentoAsteroideCerca > 0 && since > 0 && since <= kShieldAfterSensing;
  }
  const auto inHalf = [this](const Touch& touch) { return TouchDentroArea(touch); };
  return std::ranges::any_of(Input::Touches(), inHalf) || Input::Held(numJugador == 2 ? Key::Space : Key::Return);
}

bool Ctrl_Nave::TouchDentroArea(const Touch& touch) const {
  // A touch exactly level with the centre belongs to neither ship.
  const float centre = cam->WorldToScreen(goCentro->Position()).y;
  return numJugador == 1 ? touch.position.y > centre : touch.position.y < centre;
}

// A shield that is wanted counts even when there is no energy left to show it.
void Ctrl_Nave::CollisionAsteroide(GameObject& goAsteroide) {
  if (!Manager().iniciado) return;
  if (!escudoActivo) {
    // At 1.953 a hit, ten hits leave 0.47 of a full 20, and the eleventh takes it below zero.
    energiaAct -= asteroideDamage;
    impactoAnimator->SetTrigger("impacto");
    PlayClip(Manager().shipImpactAudio);
    ctrlGame->goNodo3D->Instantiate(goParticulasImpacto, Object().Position()).Destroy(kEffectSeconds);
    onImpacto.Raise();
  }
  DestruirAsteroide(goAsteroide);
  // Blocked or not, each rock that gets here changes how far the computer sees.
  if (controladoCPU) ctrlIA->CambiarCollider();
}

void Ctrl_Nave::DestruirAsteroide(GameObject& goAsteroide) {
  auto& burst = ctrlGame->goNodo3D->Instantiate(goParticulasAsteroide, goAsteroide.Position());
  burst.SetLocalScale(kBurstScale);
  burst.Destroy(kEffectSeconds);
  PlayClip(Manager().brokenAsteroidAudio);
  // Gone at once, so that it touches nothing more in this frame's later steps.
  goAsteroide.SetActive(false);
  goAsteroide.Destroy();
}

void Ctrl_Nave::DestruirNave() {
  if (!Manager().iniciado) return;
  PlayClip(Manager().destroyedShipAudio);
  // The shield may have been shown earlier in this same frame, before the drain took the last of
  // the energy.
  goEscudo->SetActive(false);
  Start(GoDown());
  onDestruida.Raise();
  ctrlGame->TerminarPartida(numJugador == 1 ? 2 : 1);
}

// Towards the ship's own edge of the screen. It stops just short of the whole way.
Routine Ctrl_Nave::GoDown() {
  const double start = Time::Now();
  const Vec2 from = Object().Position();
  const float away = numJugador == 1 ? 1 : -1;
  while (Time::Now() - start < kSlideSeconds) {
    const float t = std::clamp(static_cast<float>(Time::Now() - start) / kSlideSeconds, 0.f, 1.f);
    Object().SetPosition(from + Vec2{0, away * kSlideUnits * t});
    co_await NextFrame();
  }
}

}  // namespace Asteroides
