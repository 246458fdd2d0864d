/*
 * Builds the two-sided layout as children of one canvas. AddTable makes the canvas, AddPlayerHalf
 * splits it, and panels and plates are placed in a half's own coordinates, so the same code serves
 * both players. Colours and faces come from the character the manager holds for that player, so
 * the characters must be chosen before these are built.
 */
#include "_Game/Scripts/Games/Table.h"

#include "Engine/UI/Canvas.h"
#include "_Game/Scripts/Games/MatchController.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace {

constexpr float kPanelRadius = 80;
constexpr Vec2 kScorePlateSize{290, 110};

Animator& AnimateScore(GameObject& plate) {
  auto& animator = plate.Add<Animator>();
  animator.Add("rest", 0);
  animator.Add("point", 0.3f).Blend(0).Scale(plate, {{0, 1}, {0.08f, 1.18f, Ease::Out}, {0.3f, 1, Ease::Back}});
  animator.Add("wrong", 0.4f).Blend(0).Turn(plate, {{0, 0}, {0.07f, 9}, {0.18f, -8}, {0.29f, 5}, {0.4f, 0}});
  return animator;
}

}  // namespace

GameObject& AddTable(GameObject& root) { return AddCanvas(root, &AddCamera(root)); }

GameObject& AddPlayerHalf(GameObject& canvas, int player) {
  // Player 1 takes heights 0 to 0.5 and player 2 takes 0.5 to 1. The half turn puts player 2's
  // local bottom edge at the top of the screen.
  const float bottom = player == 1 ? 0 : 0.5f;
  return canvas.AddChild(fmt::format("Player{}", player),
                         {.anchor = {{0, bottom}, {1, bottom + 0.5f}}, .rotation = SideRotation(player)});
}

// Its lower corners and its sides lie just off the screen.
GameObject& AddControlPanel(GameObject& half, int player, float height) {
  // The panel starts one radius below the edge and is one radius taller, which hides the lower
  // corners and leaves the top at the height asked for. A height of 300 spans -80 to 300.
  const Place place{.at = {0, -kPanelRadius},
                    .size = {4 * kOutlineWidth, height + kPanelRadius},
                    .anchor = Anchors::kBottomEdge,
                    .pivot = {0.5f, 0}};
  return *AddPlate(half, place, SideColors(player).pale, kPanelRadius).Object().Parent();
}

void AddPauseMarker(GameObject& parent, const Place& place) {
  parent.AddChild("PauseMarker", place).tag = GameManager::kPauseMarkerTag;
}

ScorePlate AddScorePlate(GameObject& parent, int player, Place place, std::string text) {
  if (place.size == Vec2{}) place.size = kScorePlateSize;
  // All the parts scale with the height. The default of 110 gives a face of 132 and a text box 290
  // - 143 = 147 wide.
  const float height = place.size.y;
  GameObject& score = parent.AddChild("Score", place);
  Image& plate = AddPlate(score, kFillParent, SideColors(player).pale, height / 2);
  AddImage(score, FaceOf(Manager().CharacterOf(player)),
           {.at = {height * 0.45f, height * 0.08f}, .size = Vec2(height * 1.2f), .anchor = Anchors::kLeft});
  const Place box{.at = {height * 0.38f, 0}, .size = {place.size.x - height * 1.3f, height * 0.8f}};
  Label& label = AddLabel(score, std::move(text), box, Plain(height * 0.62f, SideColors(player).dark));
  return {label, AnimateScore(score), plate};
}

void ReactToResult(MatchController& game, Hero& hero, int player) {
  game.onMatchEnded.Add(hero, [&hero, player](int winner) { hero.SetMood(winner == player ? "cheer" : "sad"); });
}
