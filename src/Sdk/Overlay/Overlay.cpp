/*
 * Opens and closes canvases above the app and builds the plain pieces that go on them. Forms and
 * full-screen ads are also entered in one list per run, shared by all overlays, from which
 * CoversApp answers.
 */
#include "Sdk/Overlay/Overlay.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Graphics/Image.h"
#include "Engine/UI/Canvas.h"

namespace Sdk {
namespace {

// The open canvases of forms and full-screen ads. A closed one is gone from the tree, and its handle tests false.
std::vector<Ref<GameObject>>& Covers() { return PerRun<std::vector<Ref<GameObject>>>(); }

}  // namespace

GameObject& Overlay::Open(std::string name, Level level) {
  // Without this, the new handle would replace the old one and leave its canvas on screen.
  Close();
  canvas_ = AddCanvas(Scenes::Root(), nullptr, static_cast<int>(level));
  canvas_->name = std::move(name);
  canvas_->KeepAcrossScenes();
  if (level >= Level::Form) {
    // Close does not touch the list, so dead handles are dropped here.
    std::erase_if(Covers(), [](const Ref<GameObject>& cover) { return !cover; });
    Covers().push_back(canvas_);
  }
  return *canvas_;
}

bool Overlay::CoversApp() {
  return std::ranges::any_of(Covers(), [](const Ref<GameObject>& cover) { return cover && cover->ActiveSelf(); });
}

void Overlay::Close() {
  if (!canvas_) return;
  // CoversApp looks at ActiveSelf, so it stops counting this canvas at once, whenever Destroy
  // takes effect.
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
