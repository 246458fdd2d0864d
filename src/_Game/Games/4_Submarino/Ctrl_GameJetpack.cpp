/*
 * Runs the jetpack race from Iniciar to the declared winner. Iniciar starts the routines that send
 * pieces and play sounds; from then on OnFrame pushes the thrusting pilots and runs the clock
 * down. Buttons and the computer's pilot both end in SetThrust, and gains and losses both end in
 * ChangeScore. When the clock is at zero and the scores differ, RunClock calls Terminar, after
 * which scores and thrust have no more effect.
 */
#include "_Game/Games/4_Submarino/Ctrl_GameJetpack.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "_Game/Games/4_Submarino/Ctrl_JetpackUsuario.h"
#include "_Game/Scripts/Games/TestKeys.h"

namespace Submarino {
namespace {

// Both the time left at which the ticking starts and the number of ticks, so the last second of
// the clock has its tick.
constexpr int kTickingSeconds = 10;
constexpr float kSecondsSkippedPerFrame = 0.25f;
constexpr float kShortestBeat = 0.2f, kLongestBeat = 0.5f;

}  // namespace

void Ctrl_GameJetpack::OnCreate() {
  p1Text->SetText("0");
  p2Text->SetText("0");
  // The scene is already dressed for Rook on side 1, so there is nothing to change over for him.
  if (Manager().character != Character::Fenn) return;
  p1FaceImage->sprite = fennFaceSpite;
  p1SubmarineImage->sprite = fennSubmarineSpite;
  p1SubmarineHelixImage->sprite = fennSubmarineHelixSpite;
  p2FaceImage->sprite = rookFaceSpiter;
  p2SubmarineImage->sprite = rookSubmarineSpite;
  p2SubmarineHelixImage->sprite = rookSubmarineHelixSpite;
  p1Text->style.color = kFennScoreColor;
  p2Text->style.color = kRookScoreColor;
}

void Ctrl_GameJetpack::OnFirstFrame() {
  BecomeInstance();
  tRestante = tMax;
}

void Ctrl_GameJetpack::OnFrame() {
  PollMatchSteps();
  if (Decided()) return;
  // Read before the test of iniciado, because the skip key can start the play itself.
  ReadTestKeys();
  if (!Manager().iniciado) return;

  // Scaled by the frame's length, so the push over a second does not depend on the frame rate: 300
  // gives 5 a frame at 60 frames. Player 2's lane is upside down, so its push is negated.
  const Vec2 thrust{0, fuerzaEmpuje * Time::Delta()};
  if (jetpackP1) bodyP1->AddForce(thrust);
  if (jetpackP2) bodyP2->AddForce(-thrust);
  RunClock();
}

void Ctrl_GameJetpack::ReadTestKeys() {
  if (Input::Held(Key::Space)) {
    tRestante -= kSecondsSkippedPerFrame;
    // Leaves just this frame's time, which RunClock then takes off to reach exactly zero and
    // settle the match in the usual way.
    if (tRestante < 0) tRestante = Time::Delta();
    Manager().iniciado = true;
  }
  if (TestKeyFor(1)) bodyP1->Object().Get<Ctrl_JetpackUsuario>()->AddPunto();
  if (TestKeyFor(2)) bodyP2->Object().Get<Ctrl_JetpackUsuario>()->AddPunto();
}

// A tie plays on with the clock at zero.
void Ctrl_GameJetpack::RunClock() {
  // Clamping makes the comparison with zero below exact. At 3 to 3 the match goes on, and the next
  // change that separates the scores ends it.
  tRestante = std::max(0.f, tRestante - Time::Delta());
  imgTiempo->fillAmount = tRestante / tMax;
  if (tRestante == 0 && puntosP1 != puntosP2) Terminar();
  if (!timerAudioLaunched && tRestante <= kTickingSeconds) {
    Start(TickingAudio());
    timerAudioLaunched = true;
  }
}

void Ctrl_GameJetpack::Iniciar() {
  Manager().iniciado = true;
  Start(LoopCrearMinas());
  Start(LoopCrearMonedas());
  Start(LoopCrearMisiles());
  Start(BatidoAlas1());
  Start(BatidoAlas2());
  // The pilot's flag makes it take decisions, and modoCPU shuts out a person's presses for player
  // 2. They belong together.
  if (Manager().IsSolo()) modoCPU = usuarioCPU->cpu = true;
}

void Ctrl_GameJetpack::Terminar() {
  Log::Info("--Terminar");
  // Equal scores would go to player 2 here, so the caller has to rule out a tie first, as RunClock
  // does.
  TerminarPartida(puntosP1 > puntosP2 ? 1 : 2);
}

void Ctrl_GameJetpack::TerminarPartida(int iGanador) {
  parallaxAnimator1->speed = parallaxAnimator2->speed = 0;
  Log::Info("--Terminar partida: {}", iGanador);
  DeclareWinner(iGanador == 1 ? 1 : 2);
}

void Ctrl_GameJetpack::AddPunto(int iJugador) { ChangeScore(iJugador, 1, "point"); }

void Ctrl_GameJetpack::QuitarPuntos(int iJugador) {
  PlayClip(Manager().hitAudio);
  ChangeScore(iJugador, -kHitPenalty, "wrong");
}

// The pilots sink after the finish, and what they meet on the way must not put the loser ahead.
void Ctrl_GameJetpack::ChangeScore(int player, int change, const char* trigger) {
  if (Decided() || (player != 1 && player != 2)) return;
  int& score = player == 1 ? puntosP1 : puntosP2;
  // A score stops at zero: a hit at 3 points costs 3, not 5.
  score = std::max(0, score + change);
  (player == 1 ? txtPuntosP1 : txtPuntosP2)->SetText(std::to_string(score));
  (player == 1 ? txtPuntosAnimator : txtPuntosAnimator2)->SetTrigger(trigger);
}

void Ctrl_GameJetpack::ClickImpulso(int iPlayer, bool cpu) {
  if (Manager().iniciado) SetThrust(iPlayer, cpu, true);
}

// Also in a pause, or the thrust would stay on afterwards with no finger down.
void Ctrl_GameJetpack::SoltarImpulso(int iPlayer, bool cpu) { SetThrust(iPlayer, cpu, false); }

void Ctrl_GameJetpack::SetThrust(int player, bool cpu, bool on) {
  // With modoCPU on, player 2 obeys calls with cpu set and ignores the rest. Player numbers other
  // than 1 and 2 do nothing.
  const bool obeyed = player == 1 || (player == 2 && (cpu || !modoCPU));
  if (!obeyed) return;
  (player == 1 ? jetpackP1 : jetpackP2) = on;
  (player == 1 ? animator1 : animator2)->SetTrigger(on ? "fly" : "idle");
}

Routine Ctrl_GameJetpack::BatidoAlas(int player) {
  while (!Manager().gameEnd) {
    co_await Until([this, player] { return Thrusting(player); });
    PlayClip(Manager().flappingWingsAudio);
    // The wait follows the clip, so quick tapping cannot sound the beat more often than
    // kShortestBeat allows.
    co_await Seconds(Random::Looks().Float(kShortestBeat, kLongestBeat));
  }
}

Routine Ctrl_GameJetpack::TickingAudio() {
  for (int tick = 0; tick < kTickingSeconds; ++tick) {
    PlayClip(Manager().clockAudio);
    co_await Seconds(1);
  }
}

}  // namespace Submarino
