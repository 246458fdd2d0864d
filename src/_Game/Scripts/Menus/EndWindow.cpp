// The window that ends a match: the result, the tallies below it, and the buttons to play again or go home.
#include "Engine/Animation/Motions.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"
#include "_Game/Scripts/Menus/GamePictures.h"
#include "_Game/Scripts/Menus/ResultPanels.h"
#include "_Game/Scripts/Menus/Screens.h"
#include "_Game/Scripts/Menus/Stage.h"
#include "_Game/Scripts/Menus/Window.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace {

// Returns the labels of the name and of the number.
std::pair<Label&, Label&> AddTally(GameObject& board, Character character, float y) {
  // The plate's radius of 68 is half its height of 136, which gives it round ends; likewise 50
  // turns the disc of 100 into a circle.
  const CharacterColors& colors = Palette::Of(character);
  GameObject& row = AddPlate(board, {.at = {235, y}, .size = {400, 136}}, colors.main, 68).Object();
  AddImage(row, FaceOf(character), {.at = {-140, 10}, .size = {150, 150}});
  Label& name = AddLabel(row, "", {.at = {5, 0}, .size = {136, 70}}, Outlined(48));
  GameObject& disc = AddRounded(row, {.at = {132, 0}, .size = {100, 100}}, kWhite, 50).Object();
  return {name, AddLabel(disc, "", {.size = {80, 80}}, Plain(68, colors.dark))};
}

void BuildTallies(GameObject& panel, Ctrl_VentanaFinJuego& window) {
  GameObject& board = PopIn(panel.AddChild("Tallies", {.at = {0, -260}, .size = {950, 420}}), 0.15f);
  // The board starts hidden, and the window gets hold of it through vPuntuaciones.
  board.SetActive(false);
  AddWindowPlate(board);
  window.vPuntuaciones = board;
  window.txtTitulo = AddLabel(board, "", {.at = {-225, -150}, .size = {410, 64}}, Plain(46));

  const Place picture{.at = {-225, 36}, .size = kGameCardSize, .scale = Vec2(0.94f)};
  window.imgJuegoContainer = AddPictureFrame(board, picture);
  // The slots follow the order of Juego, so a child's index in this container is the number of its
  // game.
  AddGamePictures(*window.imgJuegoContainer,
                  [](GameObject& card, const GameInfo& info) { AddImage(card, info.gameSprite); });

  // AddTally returns the name first and the number second, and the fields here must keep that
  // order. The rows are 136 tall and centred at 88 and -88, which leaves 40 between them.
  std::tie(window.txtP1, window.txtPuntos1) = AddTally(board, Character::Rook, 88);
  std::tie(window.txtP2, window.txtPuntos2) = AddTally(board, Character::Fenn, -88);
}

void BuildButtons(GameObject& panel, Ctrl_VentanaFinJuego& window) {
  AddButton(panel, "Home", {.at = {-265, -660}, .size = {260, 220}}, {Palette::kGold, "icons/home"})
      .onClick.Add(window, &Ctrl_VentanaFinJuego::ClickMenu);
  // Home spans -395 to -135 and Restart -85 to 395, so the pair is centred on the panel with a gap
  // of 50.
  Button& restart =
      AddButton(panel, "Restart", {.at = {155, -660}, .size = {480, 220}}, {Palette::kGrass, "icons/restart"});
  restart.onClick.Add(window, &Ctrl_VentanaFinJuego::CLickRestart);
  Pulse(restart.Object(), Vec2(0.04f), 1.1f);
}

// Two cannons in the lower corners fill the air until the rain has come down.
GameObject& AddConfetti(GameObject& screen) {
  GameObject& confetti = screen.AddChild("Confetti", kFillParent);
  confetti.SetActive(false);
  AddParticles(confetti, Effects::ConfettiRain(), {.at = {0, 40}, .anchor = Anchors::kTop});
  for (const float side : {-1.f, 1.f}) {
    // A fresh definition for each side, whose speed and direction replace those that the effect
    // came with.
    ParticlesDef cannon = Effects::ConfettiBurst(45);
    cannon.speed = {1200, 3400};
    cannon.direction = {60, 120};
    // The sign mirrors both values: -1 gives x -520 with a turn of -25, and 1 gives 520 with 25.
    AddParticles(confetti, cannon, {.at = {side * 520, -300}, .rotation = side * 25});
  }
  return confetti;
}

}  // namespace

Ctrl_VentanaFinJuego& BuildEndWindow(GameObject& canvas) {
  const WindowParts frame = AddWindow(canvas, "EndWindow", {});
  // The wallpaper is added after the panel and would cover it, so it takes over the panel's place
  // in the order and ends up behind.
  AddWallpaper(frame.object, "ui/curtain").Object().SetSiblingIndex(frame.panel.SiblingIndex());
  // The component has to exist before the builders below, which fill in its fields.
  auto& window = frame.object.Add<Ctrl_VentanaFinJuego>();
  BuildResultPanels(frame.panel, window);
  BuildTallies(frame.panel, window);
  BuildButtons(frame.panel, window);
  window.confetiEndPanel = AddConfetti(frame.object);
  window.onOpen.Add(window, [] {
    // The popups manager is looked up at each opening rather than while building, and without one
    // nothing is reported.
    if (auto* popups = Orvane::RemoteConfigPopupsManager::Instance()) popups->GameFinished(1);
  });
  return window;
}
