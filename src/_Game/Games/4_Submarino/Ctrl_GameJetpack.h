// The jetpack race's controller: it keeps the clock and the scores, applies the thrust and sends the pieces in.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Physics/Body.h"
#include "Orvane/Utility/Singleton.h"
#include "_Game/Scripts/Games/MatchController.h"

namespace Submarino {

class Ctrl_JetpackUsuario;

inline constexpr int kHitPenalty = 5;
inline constexpr Color kRookScoreColor = Color::Hex(0x00AEEF), kFennScoreColor = Color::Hex(0xF58220);

// A template that belongs to one lane, where its copies appear.
struct LaneTemplate {
  Template recipe;
  Ref<GameObject> parent;

  GameObject& Copy() const { return parent->Instantiate(recipe); }
};

// Its Instance() is the running controller, from its first frame on.
class Ctrl_GameJetpack : public MatchController, public Instanced<Ctrl_GameJetpack> {
 public:
  Ref<Body> bodyP1, bodyP2;                   // the pilots
  float fuerzaEmpuje = 300;                   // "thrust": force per second of play
  LaneTemplate pfMinaP1, pfMinaP2;            // their parents hold all the pieces of a lane
  float fVelocidad = 150;                     // "speed" of mines and coins
  bool jetpackP1 = false, jetpackP2 = false;  // the thrust is on
  float tRestante = 0;                        // "time left"
  float tMax = 60;
  Ref<Image> imgTiempo;  // the time bar
  Ref<Label> txtPuntosP1, txtPuntosP2;
  Ref<Animator> txtPuntosAnimator, txtPuntosAnimator2;  // "point", "wrong"
  bool modoCPU = false;                                 // the computer flies player 2
  int puntosP1 = 0, puntosP2 = 0;                       // "points"
  std::vector<Template> pfPackMonedas;                  // packs of coins
  Template pfMisil;
  Sprite spriteMonedaP1, spriteMonedaP2;
  LaneTemplate pfAvisoP1, pfAvisoP2;    // the "warning" of a missile
  Ref<Ctrl_JetpackUsuario> usuarioCPU;  // the computer's pilot
  Ref<Animator> animator1, animator2;   // the pilots': "fly", "idle", "hit"
  Ref<Animator> parallaxAnimator1, parallaxAnimator2;
  bool timerAudioLaunched = false;

  // The scene has Rook's on side 1 and Fenn's on side 2. These change over when player 1 is Fenn.
  Ref<Image> p1FaceImage, p1SubmarineImage, p1SubmarineHelixImage;
  Ref<Image> p2FaceImage, p2SubmarineImage, p2SubmarineHelixImage;
  Sprite rookFaceSpiter, rookSubmarineSpite, rookSubmarineHelixSpite;
  Sprite fennFaceSpite, fennSubmarineSpite, fennSubmarineHelixSpite;
  Ref<Label> p1Text, p2Text;

  void Iniciar() override;
  // The code is the winning player.
  void TerminarPartida(int iGanador) override;
  // "Finish", in favour of whoever is ahead.
  void Terminar();

  // "Add a point" and "take points away".
  void AddPunto(int iJugador);
  void QuitarPuntos(int iJugador);

  // "Press" and "release the thrust". `cpu` says that the computer asks; the last two are for the buttons.
  void ClickImpulso(int iPlayer, bool cpu);
  void SoltarImpulso(int iPlayer, bool cpu);
  void ClickImpulsoBot(int iPlayer) { ClickImpulso(iPlayer, false); }
  void SoltarImpulsoBot(int iPlayer) { SoltarImpulso(iPlayer, false); }
  bool Thrusting(int player) const { return player == 1 ? jetpackP1 : jetpackP2; }

  // "Create" mines, coins or missiles, once in each lane.
  void CrearMinas();
  void CrearMonedas();
  void CrearMisiles();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void ReadTestKeys();
  void RunClock();
  void ChangeScore(int player, int change, const char* trigger);
  void SetThrust(int player, bool cpu, bool on);

  Routine LoopCrearMinas();
  Routine LoopCrearMonedas();
  Routine LoopCrearMisiles();
  Routine EsperarSonidoCohete();   // "wait for the rocket's sound"
  Routine BatidoAlas(int player);  // "wing beat": the sound of thrust
  Routine BatidoAlas1() { return BatidoAlas(1); }
  Routine BatidoAlas2() { return BatidoAlas(2); }
  Routine TickingAudio();
};

}  // namespace Submarino
