/*
 * Gathers log lines into one label per kind and shows one of them at a time in a scroll view. Log
 * and SetCurrentText only mark the layout as stale through haveToResize; OnLateFrame then measures
 * the text once, however many lines a frame brought.
 */
#include "Orvane/Debugger/Debugger.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Host/Device.h"

namespace Orvane {
namespace {

int TypeOf(Log::Level level) {
  return level == Log::Level::Error     ? Debugger::kError
         : level == Log::Level::Warning ? Debugger::kWarning
                                        : Debugger::kLog;
}

}  // namespace

void Debugger::OnFirstFrame() {
  // The count includes this one. A surplus console leaves before it binds a button or listens to
  // the log.
  if (Scenes::FindAll<Debugger>().size() > 1) {
    SetEnabled(false);
    return Object().Destroy();
  }

  for (const auto& pane : texts) {
    if (pane) pane->Object().SetActive(false);
  }
  SetCurrentText(startLogType);
  BindButtons();
  ::Log::OnLine().Add(*this, [this](::Log::Level level, const std::string& line) { Log(line, {}, TypeOf(level)); });
}

void Debugger::BindButtons() {
  clearButton->onClick.Add(*this, &Debugger::ClearCurrentText);
  for (int type = 0; type < std::ssize(buttons); ++type) {
    if (buttons[type]) buttons[type]->onClick.Add(*this, [this, type] { SetCurrentText(type); });
  }
  toggleButtonCanvas->SetActive(!InShakeMode());
  if (!InShakeMode()) toggleButton->onClick.Add(*this, &Debugger::ToggleDebuggerVisibility);
}

void Debugger::OnFrame() {
  const glm::vec3 acceleration = Device::Current().acceleration;
  // Both sides are squared, which saves a root: a setting of 4 stands for an acceleration of 2.
  if (InShakeMode() && glm::dot(acceleration, acceleration) > shakeAccelerationToggle) ToggleDebuggerVisibility();
}

// Laying out a long log is slow, so a hidden console leaves it until it is shown.
void Debugger::OnLateFrame() {
  if (std::exchange(haveToResize, false) && canvas->ActiveSelf()) UpdateContentRect();
}

void Debugger::Log(const std::string& condition, const std::string&, int type) {
  Label* pane = Pane(type);
  if (!pane) return;
  // No line break is added after SEPARATOR, so unless it is empty or ends in one, the next line
  // runs on from it.
  pane->SetText(pane->Text() + condition + '\n' + SEPARATOR);
  haveToResize = true;
}

void Debugger::SetCurrentText(int type) {
  if (!Pane(type)) return;
  if (currentText) currentText->Object().SetActive(false);
  currentText = Pane(type);
  currentText->Object().SetActive(true);
  haveToResize = true;
}

void Debugger::ClearCurrentText() {
  if (currentText) currentText->SetText({});
  SetContentHeight(0);
  scrollRect->SetOffset(0);
}

void Debugger::ToggleDebuggerVisibility() {
  // One flag serves as the new visibility and as the request to lay out, so showing asks for a
  // fresh layout and hiding cancels a pending one.
  haveToResize = !canvas->ActiveSelf();
  canvas->SetActive(haveToResize);
}

void Debugger::UpdateContentRect() {
  SetContentHeight(currentText ? currentText->Layout().height : 0);
  scrollRect->SetOffset(scrollRect->Reach());
}

void Debugger::SetContentHeight(float height) {
  GameObject& content = scrollRect->Content();
  content.SetSize({content.Size().x, height});
}

}  // namespace Orvane
