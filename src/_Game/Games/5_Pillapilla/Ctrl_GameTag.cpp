/*
 * Runs a match of tag from the placing of the cap to the declaring of a winner. Each frame it
 * takes test points, polls the match steps and, once play has begun, aims the arrows by who wears
 * the cap. Points come in through AddPuntos, which ends the match when the target is reached.
 * Player numbers start at 1, while the lists are indexed from 0.
 */
#include "_Game/Games/5_Pillapilla/Ctrl_GameTag.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "_Game/Games/5_Pillapilla/Ctrl_CorredorTag.h"
#include "_Game/Games/5_Pillapilla/IA_Corredor.h"
#include "_Game/Games/5_Pillapilla/SideLook.h"
#include "_Game/Scripts/Games/TestKeys.h"

namespace Pillapilla {
namespace {

constexpr float kSecondsBetweenBoots = 10, kSecondsBetweenSquelches = 0.5f;
constexpr float kInPlainSight = 6;  // a runner nearer than this needs no arrow
constexpr Color kCapRadar = Color::Hex(0xFFF520);

void Recolour(Image& stickBase, Image& stickKnob, Image& score, const SideLook& look) {
  stickBase.color = look.stickBase;
  stickKnob.color = look.stickKnob;
  score.color = look.score;
}

}  // namespace

void Ctrl_GameTag::OnCreate() {
  HideRadars();
  if (Manager().character != Character::Fenn) return;
  p1SkeletonMecanim->SetSkin("Fenn");
  p2SkeletonMecanim->SetSkin("Rook");
  Recolour(*p1JoystickImage1, *p1JoystickImage2, *p1ScoreImage, kFennLook);
  Recolour(*p2JoystickImage1, *p2JoystickImage2, *p2ScoreImage, kRookLook);
}

void Ctrl_GameTag::OnFirstFrame() {
  // The cap needs its place before the first boots, since CrearBotaRandom steers clear of
  // indexGorraPosition.
  RandomPosGorra();
  Start(LoopCrearBotas());
  if (!Manager().IsSolo()) return;
  lJoysticks[1]->Object().SetActive(false);
  Runner(2).Object().Get<IA_Corredor>()->SetEnabled(true);
}

void Ctrl_GameTag::OnFrame() {
  for (const int player : kPlayers) {
    if (TestKeyFor(player) && !lPuntos.empty()) AddPuntos(player, 1);
  }
  PollMatchSteps();
  if (Manager().iniciado) UpdateRadars();
}

std::optional<int> Ctrl_GameTag::Holder() const {
  for (const int player : kPlayers) {
    if (Runner(player).conGorra) return player;
  }
  return std::nullopt;
}

void Ctrl_GameTag::RandomPosGorra() {
  indexGorraPosition = Random::Int(0, lPuntosPosibles.size());
  goGorra->SetPosition(lPuntosPosibles[indexGorraPosition]->Position());
}

Routine Ctrl_GameTag::LoopCrearBotas() {
  // This call and the loop's first pass put out two boots together; after that one comes every ten
  // seconds.
  CrearBotaRandom();
  for (;;) {
    CrearBotaRandom();
    co_await Seconds(kSecondsBetweenBoots);
  }
}

void Ctrl_GameTag::CrearBotaRandom() {
  // Once the cap is taken the index is -1, so the first draw stands and no point is barred. Until
  // then the loop can end only if there are at least two points. Boots may share a point with each
  // other.
  int index = indexGorraPosition;
  while (index == indexGorraPosition) index = Random::Int(0, lPuntosPosibles.size());
  lGOBotas.push_back(bootsParent->Instantiate(pfBota, lPuntosPosibles[index]->Position()));
}

void Ctrl_GameTag::RemoveBoot(GameObject& boot) {
  // It leaves the list before it is destroyed, because the computer's chase reads the positions of
  // the boots listed.
  std::erase(lGOBotas, Ref<GameObject>(boot));
  boot.Destroy();
}

void Ctrl_GameTag::AddPuntos(int iJugador, int iPuntos) {
  lPuntos[iJugador - 1] += iPuntos;
  ActualizarPuntos();
  onPoint.Raise(iJugador);
  if (lPuntos[iJugador - 1] >= puntosGanar) TerminarPartida(iJugador);
  PlayClip(Manager().pointAudio);
}

void Ctrl_GameTag::ActualizarPuntos() {
  for (std::size_t i = 0; i < lPuntos.size(); ++i) lTxtPuntos[i]->SetText(std::to_string(lPuntos[i]));
}

void Ctrl_GameTag::AudioBarro(Particles& particulas) {
  // One clock serves both runners, so a squelch from one also holds back the other's sound and
  // splash for half a second.
  if (Time::Now() <= tUltimoBarroAudio + kSecondsBetweenSquelches) return;
  tUltimoBarroAudio = Time::Now();
  PlayClip(Manager().mudAudio);
  particulas.Play();
}

void Ctrl_GameTag::UpdateRadars() {
  const auto holder = Holder();
  if (!holder) {
    p1RadarImage->color = p2RadarImage->color = kCapRadar;
    for (const int player : kPlayers) PointRadar(player, *goGorra);
    return;
  }
  // True only in the first frame with a holder, until RandomPosGorra sets an index again. Each
  // arrow then takes the rival's colour: with Rook as player 1, player 1's arrow turns to Fenn's.
  if (std::exchange(indexGorraPosition, kCapTaken) != kCapTaken) {
    const bool rookFirst = Manager().character == Character::Rook;
    p1RadarImage->color = (rookFirst ? kFennLook : kRookLook).radar;
    p2RadarImage->color = (rookFirst ? kRookLook : kFennLook).radar;
  }
  if (Runner(1).DistanceTo(Runner(2).Object()) < kInPlainSight) return HideRadars();
  lRadares[*holder - 1]->SetActive(false);
  PointRadar(RivalOf(*holder), Runner(*holder).Object());
}

void Ctrl_GameTag::PointRadar(int player, const GameObject& target) {
  GameObject& radar = *lRadares[player - 1];
  radar.SetActive(true);
  // An arrow at rotation 0 points straight up: a target directly above lies at 90 degrees, and 90
  // - 90 = 0.
  radar.SetLocalRotation(AngleOf(target.Position() - Runner(player).Object().Position()) - 90);
}

void Ctrl_GameTag::HideRadars() {
  for (const auto& radar : lRadares) radar->SetActive(false);
}

void Ctrl_GameTag::Iniciar() {
  Manager().iniciado = true;
  // This appends, so it must run once, on an empty list.
  lPuntos.insert(lPuntos.end(), {0, 0});
}

void Ctrl_GameTag::TerminarPartida(int iGanador) {
  Log::Info("Terminar partida: {}", iGanador);
  DeclareWinner(iGanador == 2 ? 2 : 1);
}

}  // namespace Pillapilla
