// The pause button, and the window in which both heroes wait for play to go on.
#include "Engine/Animation/Motions.h"
#include "_Game/Scripts/GameManager/Ctrl_Pausa.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Menus/Screens.h"
#include "_Game/Scripts/Menus/Stage.h"
#include "_Game/Scripts/Menus/Window.h"

// The offset counts from the canvas's right edge, so the button keeps its distance from that edge
// whatever the canvas's width.
Button& BuildPauseButton(GameObject& canvas) {
  return AddButton(canvas, "Pause", {.at = {-85, 0}, .size = kPauseButtonSize, .anchor = Anchors::kRight},
                   {.icon = "icons/pause"});
}

// The controller goes on the window's own object, not on the panel, and lends AddWindow its
// kCloseSeconds, so the closing time is set in one place.
Ctrl_Pausa& BuildPauseWindow(GameObject& canvas) {
  const WindowParts window = AddWindow(canvas, "PauseWindow", {920, 800}, Ctrl_Pausa::kCloseSeconds);
  GameObject& panel = window.panel;
  auto& pause = window.object.Add<Ctrl_Pausa>();
  AddWindowFrame(panel, {.titleCode = "pause"});
  AddSmallHero(panel, Character::Rook, {-300, -60});
  AddSmallHero(panel, Character::Fenn, {300, -60});

  Button& resume = AddButton(panel, "Resume", {.at = {0, 90}, .size = {290, 300}}, {Palette::kGrass, "icons/play"});
  // ClickPausa takes an argument, hence a lambda where the options below bind members directly. It
  // holds a reference, so the controller must live as long as the button can be clicked.
  resume.onClick.Add(pause, [&pause] { pause.ClickPausa(true); });
  Pulse(resume.Object(), Vec2(0.04f), 1.1f);

  // Returns the click event instead of the button, so each option is placed and bound in one
  // statement.
  const auto addOption = [&panel](const char* name, float x, const ButtonLook& look) -> Event<>& {
    return AddButton(panel, name, {.at = {x, -230}, .size = {240, 200}}, look).onClick;
  };
  addOption("Home", -280, {Palette::kGold, "icons/home"}).Add(pause, &Ctrl_Pausa::ClickMenu);
  addOption("Restart", 0, {Palette::kViolet, "icons/restart"}).Add(pause, &Ctrl_Pausa::CLickRestart);
  addOption("HowToPlay", 280, {Palette::kSky, "icons/help"}).Add(pause, &Ctrl_Pausa::ClickHowToPlay);
  return pause;
}
