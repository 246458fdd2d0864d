/*
 * Runs the jump-rope match: a routine sends the same pieces to both players at a rising pace, and
 * presses, hits and misses come back here to be scored. OnCreate swaps the look of the two ends if
 * player 1 is Fenn, OnFirstFrame starts the pieces and sets up the computer, and Iniciar creates
 * the scores. Buttons and the computer share one path through ClickBoton to the lane, which
 * answers through AddPuntos or FalloJugador. Reaching puntosGanar ends the match.
 */
#include "_Game/Games/7_Comba/Ctrl_gameJumpRope.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "_Game/Games/7_Comba/Ctrl_CarrilJumpRope.h"
#include "_Game/Games/7_Comba/Scene.h"
#include "_Game/Games/7_Comba/SideLook.h"
#include "_Game/Scripts/Games/Pausing.h"
#include "_Game/Scripts/Games/TestKeys.h"

namespace Comba {
namespace {

constexpr float kPaceStep = 0.01f, kTopPace = 2;
constexpr int kLastSingleDraw = 80;  // of 0 to 99; a higher one brings a second piece
constexpr float kComputerPercent = 80;
constexpr int kTestKeyPoints = 5;

void Recolour(const std::array<Ref<Image>, 5>& images, const Ctrl_gameJumpRope::Lanes& lanes,
              const CharacterColors& colors) {
  images[0]->color = images[1]->color = colors.dark;
  images[2]->color = images[3]->color = colors.main;
  images[4]->color = colors.pale;
  for (const auto& lane : lanes) PaintSlide(lane->Object(), colors.main);
}

// Half a turn about the upright axis, which on a flat screen is a mirroring.
void Mirror(GameObject& object) { object.SetLocalScale(object.LocalScale() * Vec2{-1, 1}); }

// Mirroring and then turning by 180 degrees flips the container top to bottom but keeps left and
// right: a point at (3, 2) goes to (-3, 2) and then to (3, -2).
void ChangeEnds(GameObject& container, float rise) {
  Mirror(container);
  container.SetLocalRotation(container.LocalRotation() + 180);
  container.SetPosition(container.Position() + Vec2{0, rise});
}

int RandomLane() { return Random::Int(1, kLanes + 1); }

}  // namespace

void Ctrl_gameJumpRope::OnCreate() {
  // The scene is laid out for Rook as player 1, so any other choice than Fenn needs no change.
  if (Manager().character != Character::Fenn) return;
  Mirror(*bg);
  bg->SetPosition(bgReverseReference->Position());
  Recolour({p1Image1, p1Image2, p1Image3, p1Image4, p1Image5}, lCarrilesP1, kFennSide);
  Recolour({p2Image1, p2Image2, p2Image3, p2Image4, p2Image5}, lCarrilesP2, kRookSide);
  Log::Info("{}", std::abs(rookContainer->Position().y) - std::abs(fennContainer->Position().y));
  ChangeEnds(*rookContainer, kRookRise);
  ChangeEnds(*fennContainer, -kFennDrop);
}

void Ctrl_gameJumpRope::OnFirstFrame() {
  lPuntosRacha = {0, 0};
  Start(LoopCrearPiezas());
  if (!Manager().IsSolo()) return;
  // With its buttons off, player 2's side is played only by the pieces' own timed presses, which
  // call ClickBotonP2 directly. The two values below replace whatever was set before.
  for (const auto& button : lBotonesP2) button->SetEnabled(false);
  fProbCPU = kComputerPercent;
  fErrorCPUTiempo = 0;
}

void Ctrl_gameJumpRope::OnFrame() {
  for (const int player : kPlayers) {
    // The scores do not exist until Iniciar, and adding to them earlier would index an empty list.
    // This overload leaves the run of hits alone.
    if (!lPuntos.empty() && TestKeyFor(player)) AddPuntos(player, kTestKeyPoints);
  }
  PollMatchSteps();
}

void Ctrl_gameJumpRope::Iniciar() {
  Manager().iniciado = true;
  lPuntos.insert(lPuntos.end(), {0, 0});
  ActualizarPuntos();
}

void Ctrl_gameJumpRope::TerminarPartida(int iGanador) {
  Log::Info("Terminar partida: {}", iGanador);
  DeclareWinner(iGanador == 2 ? 2 : 1);
}

Routine Ctrl_gameJumpRope::LoopCrearPiezas() {
  while (!Manager().gameEnd) {
    // Pieces speed up by the same factor that shortens the wait, so their spacing on the slide
    // stays about the same. From a pace of 1, the top of 2 is reached after about 100 rounds, when
    // the wait is half as long.
    co_await LiveSeconds(tEntreSaltos / fAceleracion);
    fAceleracion = std::min(fAceleracion + kPaceStep, kTopPace);
    CrearSaltoAleatorio();
  }
}

void Ctrl_gameJumpRope::CrearSaltoAleatorio() {
  const auto sendBoth = [this](int lane) {
    for (const int player : kPlayers) LanesOf(player)[lane - 1]->CrearSalto();
  };
  const int first = RandomLane();
  sendBoth(first);
  // Draws from 0 to 80 stop here, so 81 rounds in 100 send one piece and 19 send two.
  if (Random::Int(0, 100) <= kLastSingleDraw) return;
  // Drawn again until it differs, so that two pieces never start on top of each other in one lane.
  int second = first;
  while (second == first) second = RandomLane();
  sendBoth(second);
}

void Ctrl_gameJumpRope::ClickBotonP1(int iBoton) {
  if (Manager().IsLive()) ClickBoton(1, iBoton);
}

void Ctrl_gameJumpRope::ClickBotonP2(int iBoton) {
  if (Manager().IsLive()) ClickBoton(2, iBoton);
}

void Ctrl_gameJumpRope::ClickBoton(int iJugador, int iBoton) {
  if (iJugador == 1 || iJugador == 2) LanesOf(iJugador)[iBoton - 1]->Click();
}

int Ctrl_gameJumpRope::MultiplierFor(int run) { return run >= 25 ? 4 : run >= 12 ? 3 : run >= 5 ? 2 : 1; }

void Ctrl_gameJumpRope::AddPuntos(int iJugador, int iPuntos, int iCalle) {
  // The run grows before the multiplier is looked up, so the fifth hit in a row already counts
  // double: a grade of 3 gives 6 points.
  const int points = iPuntos * MultiplierFor(++lPuntosRacha[iJugador - 1]);
  AnimatorOf(iJugador).SetTrigger("play");
  if (iCalle > 0) {
    const ClipBank& clips = Manager();
    LanesOf(iJugador)[iCalle - 1]->goodParticles->Restart();
    PlayClip(iPuntos == 3 ? clips.guitarFail : iPuntos == 2 ? clips.guitarAlmostFail : clips.guitarSuccess);
  }
  // Raised before the points are added: its listeners still find the old score, while those of
  // onScore find the new one.
  onHit.Raise({iJugador, iCalle, iPuntos, points});
  AddPuntos(iJugador, points);
}

void Ctrl_gameJumpRope::AddPuntos(int iJugador, int iPuntos) {
  lPuntos[iJugador - 1] += iPuntos;
  ActualizarPuntos();
  onScore.Raise(iJugador);
  // One hit can bring up to 3 * 4 = 12 points and jump past the target, hence no test for
  // equality.
  if (lPuntos[iJugador - 1] >= puntosGanar) TerminarPartida(iJugador);
}

void Ctrl_gameJumpRope::FalloJugador(int iJugador, int iCalle) {
  // A miss costs the run and its multiplier, but no points.
  lPuntosRacha[iJugador - 1] = 0;
  AnimatorOf(iJugador).SetTrigger("fail");
  if (iCalle > 0) {
    PlayClip(Manager().jumpFallAudio);
    LanesOf(iJugador)[iCalle - 1]->badParticles->Restart();
  }
  onMiss.Raise(iJugador);
}

void Ctrl_gameJumpRope::ActualizarPuntos() {
  for (const int player : kPlayers) lTxtPuntos[player - 1]->SetText(std::to_string(lPuntos[player - 1]));
}

Animator& Ctrl_gameJumpRope::AnimatorOf(int player) const {
  // Chosen by character, not by player: when player 1 is Fenn, player 1's animator is the second.
  return *animators[Manager().CharacterOf(player) == Character::Rook ? 0 : 1];
}

}  // namespace Comba
