/*
 * Builds one player's half of the controls and hands each piece to the controller, which later
 * hides, recolours or reads it. A press on the button goes to ClickTirar, which asks that player's
 * meter how near the middle its arrow is. The buttons and meters are appended to lists that the
 * controller indexes by player, so AddControls must run for player 1 before player 2.
 */
#include "Engine/Animation/Motions.h"
#include "_Game/Games/1_Sokatira/Ctrl_FuerzaTugWar.h"
#include "_Game/Games/1_Sokatira/Ctrl_GameTugWar.h"
#include "_Game/Games/1_Sokatira/MeterColors.h"
#include "_Game/Games/1_Sokatira/Scene.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Widgets.h"

namespace Sokatira {
namespace {

// The meter counts in units of its own, in which its top speed is set.
constexpr float kSweep = 100, kFirstSpeed = 70, kPixelsPerMeterUnit = 4;

// From the player's edge of the screen.
constexpr float kPanelHeight = 480, kMeterY = 400, kButtonY = 262;

using Meter = Ctrl_FuerzaTugWar;

// The stretch of the meter in which a tap is better than that.
Image& AddZone(GameObject& bar, float quality, Color color) {
  // Quality falls evenly from 1 in the middle to 0 at kSweep, so a zone reaches (1 - quality) *
  // kSweep to each side. For 0.75 that is 25 units, or 2 * 25 * 4 = 200 pixels across; for 0.9 it
  // is 80.
  const Vec2 size{2 * (1 - quality) * kSweep * kPixelsPerMeterUnit, 52};
  return AddSlicedImage(bar, Art("zone"), {14, 14}, {.size = size}, color);
}

void AddArrow(GameObject& bar, Meter& meter, Ref<Image>& picture, Color color) {
  // The rail's scale lets the arrow's position be counted in meter units: x = -100 shows 400
  // pixels left of the middle. The arrow's inverse scale brings its picture back to full size.
  auto& rail = bar.AddChild("Rail", {.scale = Vec2(kPixelsPerMeterUnit)});
  auto& arrow = rail.AddChild("Arrow", {.at = {-kSweep, 0}, .scale = Vec2(1 / kPixelsPerMeterUnit)});
  picture = AddImage(arrow, Art("arrow"), {.at = {0, 44}}, color);
  meter.goFlecha = arrow;
  // ObtFuerzaClick picks from this list by band, so the order must stay poor, good, excellent.
  meter.lParticulas = {AddEffect(arrow, {Effects::Puffs(Color::Hex(0xB9B2C6), 5)}),
                       AddEffect(arrow, {Effects::Sparkles(Palette::kGold, 7)}),
                       AddEffect(arrow, {Effects::Ring(Palette::kGold), Effects::Stars()})};
}

void AddMeter(GameObject& half, Ctrl_GameTugWar& game, int player) {
  auto& bar = AddImage(half, Art("meter"), {.at = {0, kMeterY}, .anchor = Anchors::kBottom}).Object();
  auto& meter = bar.Add<Meter>();
  // The same kSweep sizes the zones, which keeps the painted bands in line with the quality that
  // is measured.
  meter.movXMax = kSweep;
  meter.velMov = kFirstSpeed;
  meter.ctrl_GameTugWar = game;
  game.lBarrasMov.push_back(meter);

  const MeterColors& colors = player == 1 ? kRookMeter : kFennMeter;
  // std::tie yields references, so assigning to these names fills the controller's own fields.
  auto [arrow, line1, line2, line3, line4] =
      player == 1
          ? std::tie(game.p1ArrowSprite, game.p1line1Sprite, game.p1line2Sprite, game.p1line3Sprite, game.p1line4Sprite)
          : std::tie(game.p2ArrowSprite, game.p2line1Sprite, game.p2line2Sprite, game.p2line3Sprite,
                     game.p2line4Sprite);
  line2 = AddZone(bar, 0.55f, colors[2]);
  line3 = AddZone(bar, 0.65f, colors[3]);
  line1 = AddZone(bar, Meter::kGood, colors[1]);
  line4 = AddZone(bar, Meter::kExcellent, colors[4]);
  Pulse(AddImage(bar, "fx/star", {.size = {72, 0}}).Object(), Vec2(0.12f), 0.9f);
  AddArrow(bar, meter, arrow, colors[0]);
}

// Portraits stand upright on the screen, whichever half they are in.
void AddPortrait(GameObject& half, Ctrl_GameTugWar& game, int player) {
  const Sprite sprite = player == 1 ? FaceOf(Character::Rook) : Art("fenn-upside-down");
  // With no button beside it, the computer's portrait moves to the middle, 50 pixels lower, and
  // grows from 160 to 240.
  const bool noButton = player == 2 && Manager().IsSolo();
  const Place place{.at = {noButton ? 0 : -400, kButtonY - (noButton ? 50 : 0)},
                    .size = Vec2(noButton ? 240 : 160),
                    .anchor = Anchors::kBottom,
                    .rotation = SideRotation(player)};
  auto& portrait = AddImage(half, sprite, place);
  Sway(portrait.Object(), 5, 2.4f);
  (player == 1 ? game.rookSprite : game.fennSprite) = sprite;
  (player == 1 ? game.p1SpriteRenderer : game.p2SpriteRenderer) = portrait;
}

}  // namespace

void AddControls(GameObject& canvas, Ctrl_GameTugWar& game, int player) {
  auto& half = AddPlayerHalf(canvas, player);
  AddControlPanel(half, player, kPanelHeight);
  AddPortrait(half, game, player);

  auto& pull = AddButton(half, "Pull", {.at = {0, kButtonY}, .size = {580, 170}, .anchor = Anchors::kBottom},
                         {.color = SideColors(player).main, .icon = "icons/arrow-down", .radius = 76});
  pull.onPress.Add(game, [&game, player] { game.ClickTirar(player); });
  // Player 2's button is built in solo matches too; the controller finds it here to hide it.
  game.lBotTirar.push_back(pull.Object());
  AddMeter(half, game, player);
}

}  // namespace Sokatira
