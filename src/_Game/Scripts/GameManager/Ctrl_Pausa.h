// The pause window. Pausing is a flag that the games heed; time itself goes on.
#pragma once

#include "Engine/Core/Component.h"

class Button;

// Its object has an animator with the trigger "close".
class Ctrl_Pausa : public Component {
 public:
  static constexpr float kCloseSeconds = 0.3f;

  Ref<Button> buttonPausa;

  // Pauses, or resumes if paused.
  void ClickPausa(bool withAudio);
  void Unpause(bool displayBanner, float waitTime) { Start(Close(displayBanner, waitTime)); }

  void ClickMenu();
  void CLickRestart();
  void ClickHowToPlay();

 private:
  void OnDisable() override;
  Routine Close(bool displayBanner, float waitTime);

  bool waitUnpause = false;  // the window is closing
};
