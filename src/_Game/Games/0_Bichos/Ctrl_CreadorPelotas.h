// A ball spawner: it keeps the pond stocked for as long as the scene lasts.
#pragma once

#include "Engine/Core/GameObject.h"

namespace Bichos {

class Ctrl_GameHipos;

class Ctrl_CreadorPelotas : public Component {
 public:
  std::vector<Template> pfPelotas;  // each is as likely as the next
  int dirX = 1;                     // the side that it sends them to
  Ref<GameObject> goNodoPelotas;    // their parent
  Ref<Ctrl_GameHipos> game;

  // "Create a ball", if there is room for one, and come back for the next.
  void CrearPelota();

 private:
  void OnFirstFrame() override { CrearPelota(); }
  Routine AwaitNextBall();
};

}  // namespace Bichos
