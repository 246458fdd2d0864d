// One game's card in the menu.
#pragma once

#include "Orvane/Localization/SetText.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

class GameButton : public Component {
 public:
  Juego game{};
  Ref<Orvane::SetText> _title;

  void ClickJuego();

 private:
  void OnFirstFrame() override;
};
