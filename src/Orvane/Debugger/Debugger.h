// The on-screen log console of test builds: a scrolling pane for each kind of line.
#pragma once

#include <string>
#include <vector>

#include "Engine/Graphics/Label.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"

namespace Orvane {

class Debugger : public Component {
 public:
  // These index `texts` and `buttons`, where a type may be left empty. The engine logs no asserts or exceptions.
  enum LogType { kError, kAssert, kWarning, kLog, kException };

  int startLogType = kError;
  Ref<GameObject> canvas;  // the console, shown or hidden as a whole
  Ref<ScrollView> scrollRect;
  Ref<GameObject> toggleButtonCanvas;
  Ref<Button> toggleButton;
  float shakeAccelerationToggle = 0;  // above 0, a squared acceleration beyond this toggles in place of the button
  Ref<Button> clearButton;
  std::vector<Ref<Button>> buttons;
  std::string SEPARATOR;
  std::vector<Ref<Label>> texts;  // at the top of the scroll view's content, with no height of their own

  // Lines are kept whether the console shows or not. The stack trace is not shown.
  void Log(const std::string& condition, const std::string& stackTrace, int type);

  void SetCurrentText(int type);
  void ClearCurrentText();
  void ToggleDebuggerVisibility();
  // Fits the content to the visible pane and scrolls to its last line.
  void UpdateContentRect();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void BindButtons();
  bool InShakeMode() const { return shakeAccelerationToggle > 0; }
  Label* Pane(int type) const { return type >= 0 && type < std::ssize(texts) ? texts[type].Get() : nullptr; }
  void SetContentHeight(float height);

  Ref<Label> currentText;
  bool haveToResize = false;
};

}  // namespace Orvane
