// The tag game's controller: it lays out the cap and the boots, keeps the scores and turns the radar arrows.
#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Particles.h"
#include "_Game/Scripts/Games/MatchController.h"
#include "_Game/Scripts/Tools/Ctrl_JoyStick.h"

namespace Pillapilla {

class Ctrl_CorredorTag;

class Ctrl_GameTag : public MatchController {
 public:
  static constexpr int kCapTaken = -1;

  Ref<GameObject> goGorra;                       // the cap, while it lies in the park
  Template pfBota;                               // a pair of boots
  Ref<GameObject> bootsParent;                   // where its copies go
  std::vector<Ref<GameObject>> lPuntosPosibles;  // where the cap and the boots may appear; at least two
  std::vector<Ref<GameObject>> lGOBotas;         // the boots lying about, oldest first
  int indexGorraPosition = kCapTaken;            // the point at which the cap lies
  int puntosGanar = 45;                          // the points that win
  double tUltimoBarroAudio = 0;                  // when mud last squelched

  // These lists hold player 1's and then player 2's.
  std::vector<Ref<Ctrl_CorredorTag>> lCorredores;  // the runners
  std::vector<Ref<GameObject>> lRadares;
  std::vector<Ref<Ctrl_JoyStick>> lJoysticks;
  std::vector<Ref<Label>> lTxtPuntos;
  std::vector<int> lPuntos;  // the scores; empty until play begins

  // The scene has Rook as player 1. These change over when player 1 is Fenn.
  Ref<Skeleton> p1SkeletonMecanim, p2SkeletonMecanim;
  Ref<Image> p1JoystickImage1, p1JoystickImage2, p1ScoreImage, p1RadarImage;
  Ref<Image> p2JoystickImage1, p2JoystickImage2, p2ScoreImage, p2RadarImage;

  // With the player who scored.
  Event<int> onPoint;

  Ctrl_CorredorTag& Runner(int player) const { return *lCorredores[player - 1]; }
  // The player who wears the cap, if either does.
  std::optional<int> Holder() const;

  void AddPuntos(int iJugador, int iPuntos);
  void ActualizarPuntos();                 // "update the scores"
  void AudioBarro(Particles& particulas);  // squelches and splashes, unless mud has only just done so
  void RandomPosGorra();
  void CrearBotaRandom();  // "make a boot somewhere"
  void RemoveBoot(GameObject& boot);

  void Iniciar() override;
  // The code is the winning player.
  void TerminarPartida(int iGanador) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine LoopCrearBotas();
  void UpdateRadars();
  void PointRadar(int player, const GameObject& target);
  void HideRadars();
};

}  // namespace Pillapilla
