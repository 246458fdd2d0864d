// The how-to-play window: the game in small, a sentence, and a large play button.
#include "Engine/Animation/Motions.h"
#include "_Game/Scripts/GameManager/Ctrl_Tutorial.h"
#include "_Game/Scripts/Menus/GamePictures.h"
#include "_Game/Scripts/Menus/Screens.h"
#include "_Game/Scripts/Menus/Window.h"

Ctrl_Tutorial& BuildTutorialWindow(GameObject& canvas) {
  // The script's own constant sets the length of the closing clip, so the two stay equal when it
  // changes.
  const WindowParts window = AddWindow(canvas, "TutorialWindow", {880, 1360}, Ctrl_Tutorial::kCloseSeconds);
  GameObject& panel = window.panel;
  // A second trigger for the same closing clip.
  window.animator.AddTransition({.to = "close", .trigger = "play"});

  auto& tutorial = window.object.Add<Ctrl_Tutorial>();
  tutorial.animator = window.animator;
  // The look is left at its defaults, a violet ribbon with an empty title, and the label is handed
  // to the script.
  tutorial.txtTitulo = AddWindowFrame(panel, {});
  tutorial.txtDescripcion = AddLabel(panel, "", {.at = {0, -270}, .size = {760, 230}}, Plain(50));
  tutorial.tutorialImageContainer = AddPictureFrame(panel, {.at = {0, 230}, .size = kTutorialPictureSize});
  AddGamePictures(*tutorial.tutorialImageContainer,
                  [](GameObject& picture, const GameInfo& info) { info.buildTutorial(picture); });

  AddButton(panel, "Close", {.at = {-270, -525}, .size = {180, 170}}, {Palette::kRed, "icons/close"})
      .onClick.Add(tutorial, &Ctrl_Tutorial::ClickClose);
  // The two buttons share a row: this one reaches left to 110 - 245 = -135 and the close button
  // right to -270 + 90 = -180, which leaves 45 pixels between them.
  Button& play = AddButton(panel, "Play", {.at = {110, -525}, .size = {490, 210}}, {Palette::kGrass, "icons/play"});
  play.onClick.Add(tutorial, &Ctrl_Tutorial::ClickPlay);
  Pulse(play.Object(), Vec2(0.04f), 1.1f);
  return tutorial;
}
