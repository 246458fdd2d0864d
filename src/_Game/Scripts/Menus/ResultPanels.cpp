/*
 * Builds the result panels of a match and stores them in the fields of Ctrl_VentanaFinJuego,
 * together with the heroes and confetti that it handles separately. Each panel comes from
 * AddPanel, which hides it and gives it the same two motions, "appear" and "next"; the builders
 * then fill it with scenery, a headline and heroes. Later children are drawn over earlier ones, so
 * the order of the calls is the order of the layers. Nothing here activates a panel or starts a
 * motion.
 */
#include "_Game/Scripts/Menus/ResultPanels.h"

#include "Engine/Animation/Motions.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"
#include "_Game/Scripts/Menus/Stage.h"
#include "_Game/Scripts/Menus/Window.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace {

// Motions are offsets from the resting place, which is the raised one: 440 - 290 puts a panel at
// 150 while it is in the middle.
constexpr Vec2 kRaised{0, 440}, kToMiddle{0, -290}, kFeet{0, -290};
constexpr float kFirstScale = 1.1f, kMoveSeconds = 0.45f;

// Hands back the same object, so that hiding fits inside an assignment.
GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

// The controller turns the panel itself, so what it shows goes on a child.
GameObject& AddPanel(GameObject& parent, const char* name) {
  GameObject& panel = Hidden(parent.AddChild(name, {.at = kRaised}));
  auto& animator = panel.Add<Animator>();
  // The single key of the move holds the panel in the middle throughout, while it grows from 0.3
  // to 1.1.
  animator.Add("appear", kMoveSeconds)
      .Move(panel, {{0, kToMiddle}})
      .Scale(panel, {{0, 0.3f}, {kMoveSeconds, kFirstScale, Ease::Back}});
  // Starts with the very offset and scale on which "appear" ends, so the panel does not jump
  // between the two. It then returns to its resting place and to scale 1.
  animator.Add("next", kMoveSeconds)
      .Move(panel, {{0, kToMiddle}, {kMoveSeconds, {}, Ease::Back}})
      .Scale(panel, {{0, kFirstScale}, {kMoveSeconds, 1, Ease::Out}});
  return panel;
}

void AddHeadline(GameObject& stage, const WindowLook& look) {
  // AddRibbon returns a part that lies inside the ribbon, so the sway goes on its parent and
  // carries ribbon and caption together.
  GameObject& ribbon = *AddRibbon(stage, {.at = {0, 370}}, look).Object().Parent();
  Sway(ribbon, 1.5f, 2.4f);
}

void AddGlow(GameObject& stage, Color color) {
  AddImage(stage, "fx/glow", {.at = {0, -40}, .size = {1000, 1000}}, color);
}

void AddCelebration(GameObject& stage, const WindowLook& headline) {
  AddRays(stage, {0, -20}, 1200, Palette::kCream.WithAlpha(0.75f));
  AddGlow(stage, Palette::kGold);
  for (const Vec2 at : {Vec2{-340, 170}, Vec2{350, 130}, Vec2{-400, 20}, Vec2{270, 220}}) {
    Sway(Pulse(AddImage(stage, "fx/star", {.at = at, .size = {70, 70}}).Object(), Vec2(0.35f), 0.9f), 18, 1.7f);
  }
  // The podium and the figure share kFeet, which is what makes the hero stand on it.
  AddPodium(stage, kFeet, Palette::kGold);
  AddHeadline(stage, headline);
  // The pivot at the bottom makes the trophy rock on its base instead of turning about its middle.
  GameObject& trophy =
      AddImage(stage, "ui/trophy", {.at = {-360, -385}, .size = {220, 0}, .pivot = {0.5f, 0}}).Object();
  PopIn(Sway(trophy, 5, 1.4f), 0.35f);
}

GameObject& AddFigure(GameObject& stage, Character character, const char* mood) {
  return AddHero(stage, character, {.at = kFeet}, mood).Object();
}

void BuildWin(GameObject& parent, Ctrl_VentanaFinJuego& window) {
  GameObject& panel = AddPanel(parent, "OnePlayerWin");
  AddCelebration(panel, {Palette::kGrass, "you_win"});
  window.onePlayerWin = panel;
  // Both heroes stand on the same spot, so only one of them may be shown at a time. Each is hidden
  // on its own besides the panel, and needs activating as well.
  window.onePlayerWinRook = Hidden(AddFigure(panel, Character::Rook, "cheer"));
  window.onePlayerWinFenn = Hidden(AddFigure(panel, Character::Fenn, "cheer"));
}

void AddRainCloud(GameObject& stage, Vec2 at) {
  GameObject& cloud = Bob(stage.AddChild("RainCloud", {.at = at}), {16, 6}, 3);
  // Added before the cloud's picture, so the drops come out from behind it; their area of 210
  // stays within its width of 290.
  AddParticles(cloud, {.sprites = {"fx/drop"},
                       .colors = {Palette::kSky},
                       .rate = 9,
                       .lifetime = {0.7f, 0.9f},
                       .size = {26, 36},
                       .speed = {380, 480},
                       .direction = {270},
                       .area = {210, 0}});
  AddImage(cloud, "ui/rain-cloud", {.size = {290, 0}});
}

void BuildLoss(GameObject& parent, Ctrl_VentanaFinJuego& window) {
  GameObject& panel = AddPanel(parent, "OnePlayerLose");
  AddGlow(panel, Palette::kRook.pale);
  AddPodium(panel, kFeet, Palette::kCream);
  AddRainCloud(panel, {-335, 170});
  AddRainCloud(panel, {335, 200});
  AddHeadline(panel, {Palette::kSky, "you_lose"});
  window.onePlayerLose = panel;
  window.onePlayerLoseRook = Hidden(AddFigure(panel, Character::Rook, "sad"));
  window.onePlayerLoseFenn = Hidden(AddFigure(panel, Character::Fenn, "sad"));
}

// Returns the panel and its confetti.
std::pair<GameObject&, GameObject&> BuildDuel(GameObject& parent, Character winner) {
  const bool rook = winner == Character::Rook;
  GameObject& panel = AddPanel(parent, rook ? "RookWins" : "FennWins");
  // Fenn's half turn sits on the stage, so the controller can turn the panel without overwriting
  // it.
  GameObject& stage = panel.AddChild("Stage", {.rotation = rook ? 0.f : 180.f});
  AddCelebration(stage, {Palette::Of(winner).main, rook ? "rook_wins" : "fenn_wins"});
  AddSmallHero(stage, RivalOf(winner), {322, -405}, "sad");
  // Not hidden, unlike the lone player's heroes: here the panel already settles who has won.
  AddFigure(stage, winner, "cheer");

  // A local copy, so the new rate stays with this panel's confetti.
  ParticlesDef fountain = Effects::ConfettiBurst();
  fountain.rate = 24;
  return {panel, AddParticles(stage, fountain, {.at = {0, 100}}).Object()};
}

}  // namespace

void BuildResultPanels(GameObject& parent, Ctrl_VentanaFinJuego& window) {
  BuildWin(parent, window);
  BuildLoss(parent, window);
  // The pair is assigned in order, panel first and confetti second. Both are game objects, so
  // swapped fields would still compile.
  std::tie(window.twoPlayersRookWins, window.confetitwoPlayersRookWins) = BuildDuel(parent, Character::Rook);
  std::tie(window.twoPlayersFennWins, window.confetitwoPlayersFennWins) = BuildDuel(parent, Character::Fenn);
}
