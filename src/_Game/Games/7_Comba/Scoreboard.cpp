/*
 * Builds one player's scoreboard: the points, the progress track and the badge for a run. Its
 * parts listen to the controller's onScore and onMiss, and the track and the badge then read the
 * player's numbers from the game's own lists. The images that carry the side's colours are also
 * stored in the controller's fields for that player.
 */
#include "Engine/Animation/Motions.h"
#include "_Game/Games/7_Comba/Ctrl_gameJumpRope.h"
#include "_Game/Games/7_Comba/Scene.h"
#include "_Game/Games/7_Comba/SideLook.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace Comba {
namespace {

// From the player's edge of the screen.
constexpr float kBoardY = 278, kScoreY = 324, kProgressY = 226;
constexpr Vec2 kBadgeAt{108, 425};

// The track and what fills it.
std::pair<Ref<Image>, Ref<Image>> AddProgress(GameObject& half, Ctrl_gameJumpRope& game, int player) {
  const CharacterColors& colors = BuiltColors(player);
  auto& track =
      AddRounded(half, {.at = {-12, kProgressY}, .size = {256, 48}, .anchor = Anchors::kBottom}, colors.dark, 24);
  auto& fill =
      AddRounded(track.Object(), {.at = {-14, 0}, .size = {-44, -16}, .anchor = Anchors::kFill}, colors.main, 16);
  fill.fillAmount = 0;
  Sway(AddImage(track.Object(), "ui/trophy", {.at = {-10, 0}, .size = {0, 78}, .anchor = Anchors::kRight}).Object(), 6,
       2);
  // Reads the player's total rather than the event's argument, so an event about the other player
  // changes nothing. With 50 points of 200 the fill is 0.25; without the cast, whole-number
  // division would keep it at 0 until the end.
  game.onScore.Add(fill, [&fill, &game, player](int) {
    fill.fillAmount = static_cast<float>(game.lPuntos[player - 1]) / game.puntosGanar;
  });
  return {track, fill};
}

// A rosette that shows while a run multiplies the points: its rim and its middle.
std::pair<Ref<Image>, Ref<Image>> AddRunBadge(GameObject& half, Ctrl_gameJumpRope& game, int player) {
  const CharacterColors& colors = BuiltColors(player);
  auto& badge = AddEffect(half, {Effects::Stars(8)}, {.at = kBadgeAt, .anchor = Anchors::kBottom});
  badge.sortingOrder = 1;
  Sway(PopIn(badge), 8, 0.9f);
  Spin(AddImage(badge, Art("rosette")).Object(), 40);
  auto& rim = AddImage(badge, "fx/dot", {.size = {100, 0}}, colors.dark);
  auto& middle = AddImage(badge, "fx/dot", {.size = {88, 0}}, colors.main);
  auto& label = AddLabel(badge, "", {.size = {90, 80}}, Outlined(52));

  // Both handlers keep a copy of this, so `player` is held by value while the references lead to
  // objects of the scene.
  const auto show = [&, player] {
    const int multiplier = Ctrl_gameJumpRope::MultiplierFor(game.lPuntosRacha[player - 1]);
    const std::string text = fmt::format("×{}", multiplier);
    // The label remembers what was last shown. Without this check every score at the same
    // multiplier would restart the badge.
    if (text == label.Text()) return;
    label.SetText(text);
    multiplier > 1 ? badge.Restart() : badge.SetActive(false);
  };
  game.onScore.Add(badge, [show](int) { show(); });
  game.onMiss.Add(badge, [show](int) { show(); });
  return {rim, middle};
}

}  // namespace

void AddScoreboard(GameObject& half, Ctrl_gameJumpRope& game, int player) {
  AddImage(half, Art("board"), {.at = {0, kBoardY}, .anchor = Anchors::kBottom});
  const ScorePlate score =
      AddScorePlate(half, player, {.at = {0, kScoreY}, .size = {296, 106}, .anchor = Anchors::kBottom});
  // The label takes the next place in the list, so the order in which the scoreboards are added
  // decides whose it is.
  game.lTxtPuntos.push_back(score.label);
  const auto answerWith = [&animator = score.animator, player](const char* trigger) {
    return [&animator, player, trigger](int who) {
      // Both scoreboards hear each event, and only the one of the player concerned may move.
      if (who == player) animator.SetTrigger(trigger);
    };
  };
  game.onScore.Add(score.animator, answerWith("point"));
  game.onMiss.Add(score.animator, answerWith("wrong"));

  // std::tie makes a tuple of references, so these five names stand for the controller's fields
  // themselves and assigning to them below fills those fields.
  auto [dark1, dark2, bright1, bright2, pale] =
      player == 1 ? std::tie(game.p1Image1, game.p1Image2, game.p1Image3, game.p1Image4, game.p1Image5)
                  : std::tie(game.p2Image1, game.p2Image2, game.p2Image3, game.p2Image4, game.p2Image5);
  std::tie(dark1, bright1) = AddProgress(half, game, player);
  std::tie(dark2, bright2) = AddRunBadge(half, game, player);
  pale = score.plate;
}

}  // namespace Comba
