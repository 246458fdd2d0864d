#include "Sdk/Overlay/Overlay.h"

#include "Engine/Core/Scenes.h"
#include "Engine/Graphics/Image.h"
#include "Engine/UI/Canvas.h"

namespace Sdk {

GameObject& Overlay::Open(std::string name, Level level) {
  Close();
  canvas_ = AddCanvas(Scenes::Root(), nullptr, static_cast<int>(level));
  canvas_->name = std::move(name);
  canvas_->KeepAcrossScenes();
  return *canvas_;
}

void Overlay::Close() {
  if (!canvas_) return;
  canvas_->SetActive(false);
  std::exchange(canvas_, nullptr)->Destroy();
}

void AddBackdrop(GameObject& canvas, Color color) {
  AddFill(canvas, color).Object().Add<PointerTarget>().alwaysLive = true;
}

GameObject& AddPanel(GameObject& parent, const Place& place, Color color) {
  return AddSlicedImage(parent, "stand-ins/panel", {50, 50}, place, color).Object();
}

Button& AddOverlayButton(GameObject& parent, std::string name, const Place& place) {
  auto& button = parent.AddChild(std::move(name), place).Add<Button>();
  button.face = button.Object().AddChild("Face", kFillParent);
  button.alwaysLive = true;
  return button;
}

}  // namespace Sdk
