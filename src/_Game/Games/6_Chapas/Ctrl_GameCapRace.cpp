/*
 * Runs the race around the caps: it dresses the two sides, draws a map, and turns the caps'
 * reports into minimap positions, crash sounds and a winner. Players count from 1, while the lists
 * of caps and shooters count from 0. The checkpoint list of the drawn map is shared by the
 * minimap, the test keys and the computer's aim, and its order from finish to start is what they
 * all depend on.
 */
#include "_Game/Games/6_Chapas/Ctrl_GameCapRace.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "_Game/Games/6_Chapas/Ctrl_Chapa.h"
#include "_Game/Games/6_Chapas/Ctrl_MiniMapa.h"
#include "_Game/Games/6_Chapas/Ctrl_TiradorChapas.h"
#include "_Game/Scripts/Games/TestKeys.h"

namespace Chapas {
namespace {

constexpr int kMapCount = 3;
constexpr double kSecondsBetweenCrashSounds = 0.5;
constexpr Color kFennTrailColor = Color::Hex(0xF28F00);

}  // namespace

Gradient TrailOf(Character character) {
  const Color color = character == Character::Rook ? kRookColor : kFennTrailColor;
  // The trail stays fairly opaque up to 0.935 of the gradient and fades out over the short rest.
  return {{{0, color.WithAlpha(0.78125f)}, {0.935f, color.WithAlpha(0.5859375f)}, {1, color.WithAlpha(0)}}};
}

void Ctrl_GameCapRace::OnCreate() {
  if (Manager().character == Character::Fenn) PutFennFirst();
  ShowSelectors(false);
}

// Only pictures and colours change sides. The caps keep their player numbers, so control and
// scoring are unaffected.
void Ctrl_GameCapRace::PutFennFirst() {
  p1ChapaSpriteRenderer->sprite = fennChapaSprite;
  p2ChapaSpriteRenderer->sprite = rookChapaSprite;
  p1TrailRenderer->gradient = TrailOf(Character::Fenn);
  p2TrailRenderer->gradient = TrailOf(Character::Rook);
  p1ChapaSelectorImage->color = p1MinimapChapa->color = kFennColor;
  p2ChapaSelectorImage->color = p2MinimapChapa->color = kRookColor;
}

void Ctrl_GameCapRace::ShowSelectors(bool shown) {
  p1ChapaSelectorImage->Object().SetActive(shown);
  p2ChapaSelectorImage->Object().SetActive(shown);
}

// In a solo match the second shooter plays by itself, so the image on its object is switched off.
void Ctrl_GameCapRace::OnFirstFrame() {
  MapaAleatorio();
  if (!Manager().IsSolo()) return;
  lTiradoresChapas[1]->cpuControlled = true;
  lTiradoresChapas[1]->Object().Get<Image>()->SetEnabled(false);
}

void Ctrl_GameCapRace::MapaAleatorio() {
  const int map = Random::Int(1, kMapCount + 1);
  Log::Info(">>Mapa ->{}", map);
  for (int i = 0; i < std::ssize(lMapas); ++i) {
    // Maps count from 1, so map 2 is at index 1 of both lists. The two must keep the same order as
    // CheckpointsOf.
    lMapas[i]->SetActive(i + 1 == map);
    lChecksCollecion[i]->SetActive(i + 1 == map);
  }
  lCheckpoints = CheckpointsOf(map);
}

void Ctrl_GameCapRace::OnFrame() {
  if (TestKeyFor(1)) JumpToNextCheckpoint(1, cheatIndex1);
  if (TestKeyFor(2)) JumpToNextCheckpoint(2, cheatIndex2);
  PollMatchSteps();
}

void Ctrl_GameCapRace::JumpToNextCheckpoint(int player, int& jumpsMade) {
  if (jumpsMade >= std::ssize(lCheckpoints)) return;
  // Reading from the back starts at the checkpoint nearest the start: with five of them, the jumps
  // go to indices 4, 3, 2, 1 and 0.
  lChapas[player - 1]->Object().SetPosition(lCheckpoints.rbegin()[jumpsMade++]->Position());
}

void Ctrl_GameCapRace::ChapaCheckPoint(int iJugador, GameObject& checkpoint) {
  if (!Manager().countDownEnd) return;
  const auto found = std::ranges::find(lCheckpoints, &checkpoint, &Ref<GameObject>::Get);
  // The index is a float so that the division below keeps its fraction. With 10 checkpoints, index
  // 9 puts the icon at 0.1 and index 0 at 1, the end.
  const float index = found == lCheckpoints.end() ? -1 : found - lCheckpoints.begin();
  miniMapa->SetPosRel(iJugador, 1 - index / lCheckpoints.size());
}

void Ctrl_GameCapRace::ActualizarPosMiniMapa(int iJugador) {
  const Vec2 cap = lChapas[iJugador - 1]->Object().Position();
  // Nearness is measured in a straight line, not along the road. An empty list yields end(), and
  // the icon then stays put.
  const auto nearest = std::ranges::min_element(lCheckpoints, {}, [cap](const Ref<GameObject>& checkpoint) {
    return glm::distance(checkpoint->Position(), cap);
  });
  if (nearest != lCheckpoints.end()) ChapaCheckPoint(iJugador, **nearest);
}

void Ctrl_GameCapRace::SonidoChoque() {
  // After a crash at 10.0, the other cap's report of it is silent, and so is any crash up to 10.5.
  if (Time::Now() <= tUltimoChoque + kSecondsBetweenCrashSounds) return;
  tUltimoChoque = Time::Now();
  PlayClip(Manager().capCrashAudio);
}

void Ctrl_GameCapRace::Iniciar() { Manager().iniciado = true; }

void Ctrl_GameCapRace::TerminarPartida(int iGanador) {
  Log::Info("Terminar partida: {}", iGanador);
  // Every code other than 2 counts as a win for player 1.
  DeclareWinner(iGanador == 2 ? 2 : 1);
}

}  // namespace Chapas
