// The "+1" that floats up from where a ball was eaten.
#pragma once

#include <fmt/format.h>

#include "Engine/Graphics/Label.h"
#include "_Game/Games/0_Bichos/Ctrl_GameHipos.h"

namespace Bichos {

class Ctrl_IndicadorPuntosHipo : public Component {
 public:
  Ref<Label> txtPuntos;
  Color color1, color2, colorN;  // for the top hippo, the bottom one, and a lost point

  void SetPuntos(int puntos, int iJugador) {
    if (puntos == -1) return Show("-1", colorN);
    if (iJugador == kTopHippo) Show(fmt::format("+{}", puntos), color1);
    if (iJugador == kBottomHippo) Show(fmt::format("+{}", puntos), color2);
  }

  // Its animation ends with this.
  void TerminarAnim() { Object().Destroy(); }

 private:
  void Show(std::string text, Color color) {
    txtPuntos->SetText(std::move(text));
    txtPuntos->style.color = color;
  }
};

}  // namespace Bichos
