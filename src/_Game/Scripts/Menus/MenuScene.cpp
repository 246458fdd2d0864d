// The main menu, from back to front.
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Orvane/Audio/OnClickAudioClip.h"
#include "Orvane/Events/ButtonTapEvent.h"
#include "_Game/Scripts/GameManager/DisplayTransition.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/Menus/Ctrl_Menu.h"
#include "_Game/Scripts/Menus/LaunchSettings.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Promotions.h"
#include "_Game/Scripts/Menus/Screens.h"
#include "_Game/Scripts/Menus/Stage.h"

namespace {

constexpr float kOpeningSeconds = 0.4f;

void BuildFooter(GameObject& canvas) {
  // The pivot at the bottom makes the strip grow upwards from the screen's edge, to the height
  // that the list of games leaves free.
  const Place strip{.size = {0, kMenuFooterHeight}, .anchor = Anchors::kBottomEdge, .pivot = {0.5f, 0}};
  GameObject& footer = canvas.AddChild("Footer", strip);
  AddImage(footer, "menu/hedge");
  BuildPromoStrip(footer);
}

// Clears from the splash's colour. It takes no fingers, so the menu answers from its first frame.
void BuildOpening(GameObject& canvas) {
  GameObject& opening = AddFill(canvas, kSplashColor).Object();
  opening.name = "Opening";
  auto& animator = opening.Add<Animator>();
  auto& display = opening.Add<DisplayTransition>();
  display.isSplash = true;
  animator.Add("cover", 0).At(0, [&display] { display.SetExit(); });
  // The cover fades out over 0.4 seconds and is then switched off, so that a sheet nobody can see
  // does not stay active.
  animator.Add("exit", kOpeningSeconds).Fade(opening, {{0, 1}, {kOpeningSeconds, 0}}).At(kOpeningSeconds, [&opening] {
    opening.SetActive(false);
  });
}

}  // namespace

// The event takes the object's present name, so a button must have its final name before it comes
// here.
Button& ReportTaps(Button& button) {
  button.Object().Add<Orvane::ButtonTapEvent>(button.Object().name, GameManager::kMenuScene);
  return button;
}

Button& AddClickSound(Button& button) {
  // The clip is read while the scene is being built, so the manager must have its sounds by then.
  button.Object().Add<Orvane::OnClickAudioClip>().clip = Manager().audioClick;
  return button;
}

void BuildMenuScene(GameObject& root) {
  GameObject& controller = root.AddChild("Menu");
  controller.Add<LaunchSettings>();
  // Added ahead of the canvas because the builders below store their labels and animators in it.
  auto& menu = controller.Add<Ctrl_Menu>();

  GameObject& canvas = AddCanvas(root, &AddCamera(root));
  AddWallpaper(canvas, "menu/grass");
  BuildGameList(canvas, menu);
  BuildMenuHeader(canvas, menu);
  BuildFooter(canvas);
  BuildSettingsButtons(canvas);
  // A second canvas lifts the mode window and the opening above the promotions in the footer.
  GameObject& front = AddCanvas(root, nullptr, kOverPromoStrip);
  BuildModeWindow(front, menu);
  // Follows the mode window so as to cover it too.
  BuildOpening(front);
  BuildExitPopup(root);
  BuildParentsArea(canvas, root);

  // The header and the list must be built by now, as they create these three. The menu enables
  // them again on its first frame, if this is the first menu of the run.
  for (const auto& intro : {menu.bgAnimator, menu.logoAnimator, menu.scrollAnimator}) intro->SetEnabled(false);
}
