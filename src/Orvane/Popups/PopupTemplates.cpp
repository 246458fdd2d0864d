/*
 * Builds the object trees of the popup manager and of a popup. In both, the component sits on an
 * outer object that stays active, while the canvas below it is switched on to show and off once
 * hidden. Events drive this: showing sets the animator's "open" and wakes the canvas, hiding
 * clears "open" and leaves the rest to the closing animation.
 */
#include "Orvane/Popups/PopupTemplates.h"

#include "Engine/Graphics/Image.h"

namespace Orvane {
namespace {

constexpr float kOpenSeconds = 0.3f, kFadeSeconds = 0.14f;
constexpr float kSmallestScale = 0.7f;

struct Fader {
  Animator& animator;
  Animation &opening, &closing;
};

// Fades the object as the animator's "open" says, and switches the canvas off once it has faded out. It runs in real
// time, since a popup may open over a game whose clock is stopped.
Fader AddFader(GameObject& canvas, GameObject& object) {
  // Hidden from the start, until the first show event.
  canvas.SetActive(false);
  auto& animator = object.Add<Animator>();
  animator.realTime = true;
  // Fully opaque after 0.14 s, though the animation runs on to 0.3 s to leave time for the scaling
  // that AddPopup adds.
  auto& opening = animator.Add("opening", kOpenSeconds).Fade(object, {{0, 0}, {kFadeSeconds, 1}});
  auto& closing = animator.Add("closing", kFadeSeconds).Fade(object, {{0, 1}, {kFadeSeconds, 0}});
  closing.At(kFadeSeconds, [&canvas] { canvas.SetActive(false); });
  animator.AddTransition({.to = "opening", .when = [](const Animator& a) { return a.Bool("open"); }});
  animator.AddTransition({.to = "closing", .when = [](const Animator& a) { return !a.Bool("open"); }});
  return {animator, opening, closing};
}

void Wire(Event<>& show, Event<>& hide, GameObject& canvas, Animator& animator) {
  show.Add(animator, [&canvas, &animator] {
    // Set before the canvas wakes; otherwise the animator could start with "open" still false,
    // which is the condition for closing.
    PopupManager::SetOpenAnimatorBoolToTrue(animator);
    canvas.SetActive(true);
  });
  // The canvas stays active here, or the fade would not be seen.
  hide.Add(animator, [&animator] { PopupManager::SetOpenAnimatorBoolToFalse(animator); });
}

}  // namespace

PopupManager& AddPopupManager(GameObject& object, Color veil) {
  GameObject& canvas = AddCanvas(object);
  GameObject& background = canvas.AddChild("PopupBackground", kFillParent);
  background.Add<Image>(Sprite(), veil);
  const Fader fader = AddFader(canvas, background);

  auto& manager = object.Add<PopupManager>();
  manager.popupBackgroundCanvas = canvas.Get<Canvas>();
  manager.buttonBackground = background.Add<Button>();
  Wire(manager.OpenBackgroundAnimation, manager.CloseBackgroundAnimation, canvas, fader.animator);
  return manager;
}

PopupFrame AddPopup(GameObject& parent, std::string name, const Place& place) {
  GameObject& object = parent.AddChild(std::move(name));
  GameObject& canvas = AddCanvas(object);
  GameObject& window = canvas.AddChild("Window", place);
  window.Add<PointerTarget>();
  const Fader fader = AddFader(canvas, window);
  // Springs from 0.7 past full size and back to 1. Closing shrinks to 0.7 in the 0.14 s of its
  // fade.
  fader.opening.Scale(window, {{0, kSmallestScale}, {kOpenSeconds, 1, Ease::Back}});
  fader.closing.Scale(window, {{0, 1}, {kFadeSeconds, kSmallestScale, Ease::In}});

  auto& popup = object.Add<Popup>();
  // Read from the object, since the parameter was moved from above.
  popup._screenName = object.name;
  popup._canvas = canvas.Get<Canvas>();
  Wire(popup.OnOpenAnimation, popup.OnCloseAnimation, canvas, fader.animator);
  return {popup, window};
}

}  // namespace Orvane
