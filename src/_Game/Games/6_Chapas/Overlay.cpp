/*
 * Builds the canvas side of a cap race: over each player's view a shooter and a hero who looks on,
 * and between the views one strip with both players' icons. AddSide runs once per player and needs
 * a finished cap, because it reads the cap's player number and hooks handlers to its events.
 * AddMinimap runs once for both. Results are handed over as references stored in the controller,
 * so the controller must exist before either call.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/6_Chapas/Ctrl_Chapa.h"
#include "_Game/Games/6_Chapas/Ctrl_GameCapRace.h"
#include "_Game/Games/6_Chapas/Ctrl_MiniMapa.h"
#include "_Game/Games/6_Chapas/Ctrl_TiradorChapas.h"
#include "_Game/Games/6_Chapas/Scene.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Chapas {
namespace {

// Far larger than the cap, but clear of the edges, where hands rest.
constexpr float kShooterRadius = 220;
constexpr float kMinimapStart = -450, kMinimapEnd = 270, kIconOffset = 27;

void AddShooter(GameObject& half, Camera& mainCamera, Ctrl_GameCapRace& game, Ctrl_Chapa& cap) {
  // The view's middle starts kCapSetBack ahead of the cap, so the same distance below the middle
  // of the half puts the ring around the cap.
  auto& object = half.AddChild("Shooter", {.at = {0, -kCapSetBack}, .size = Vec2(2 * kShooterRadius)});
  auto& ring = object.Add<Image>(Art("shooter"));
  object.Add<CircleCollider>(kShooterRadius, ColliderDef{.trigger = true});
  auto& shooter = object.Add<Ctrl_TiradorChapas>();
  shooter.ctrl_GameCapRace = game;
  shooter.chapa = cap;
  shooter.rotado = cap.iJugador == 2;
  shooter.mainCamera = mainCamera;
  game.lTiradoresChapas.push_back(shooter);
  // Only the picture goes when the match ends; the collider and the shooter component stay on the
  // object.
  game.onMatchEnded.Add(ring, [&ring](int) { ring.SetEnabled(false); });
}

void AddOnlooker(GameObject& half, Ctrl_GameCapRace& game, Ctrl_Chapa& cap) {
  const int player = cap.iJugador;
  auto& corner = half.AddChild("Onlooker", {.at = {130, kBannerHeight + 130}, .anchor = Anchors::kBottomLeft});
  AddPlate(corner, {.at = {0, -10}, .size = {220, 220}}, SideColors(player).pale);
  AddImage(corner, "characters/shadow", {.at = {0, -90}, .size = {150, 0}});
  auto& hero = AddHero(corner, Manager().CharacterOf(player), {.at = {0, -92}, .scale = Vec2(0.46f)});
  // The handler outlives this call and keeps the bare mood pointer, so pass string literals. Once
  // the game is decided it leaves the mood alone, and the one set for the result stays.
  const auto feelOn = [&](Event<>& event, const char* mood) {
    event.Add(hero, [&game, &hero, mood] {
      if (!game.Decided()) hero.SetMood(mood);
    });
  };
  feelOn(cap.onShot, "wave");
  feelOn(cap.onBurst, "dizzy");
  feelOn(cap.onPutBack, "idle");
  feelOn(cap.onSafeStop, "idle");
  cap.onSafeStop.Add(hero, [&hero] { hero.Gesture("hop"); });
  ReactToResult(game, hero, player);
}

Image& AddIcon(GameObject& strip, int player) {
  // The icons sit 27 pixels to either side of the strip's middle line, so they stay apart when
  // both caps have come equally far.
  const Place place{.at = {0, player == 1 ? -kIconOffset : kIconOffset}, .rotation = SideRotation(player)};
  auto& icon = AddImage(strip, Art("icon"), place, player == 1 ? kRookColor : kFennColor);
  AddImage(icon.Object(), FaceOf(Manager().CharacterOf(player)), {.at = {0, 4}, .size = Vec2(62)});
  Sway(icon.Object(), 8, 1.6f);
  return icon;
}

}  // namespace

void AddSide(GameObject& canvas, Camera& mainCamera, Ctrl_GameCapRace& game, Ctrl_Chapa& cap) {
  auto& half = AddPlayerHalf(canvas, cap.iJugador);
  AddShooter(half, mainCamera, game, cap);
  AddOnlooker(half, game, cap);
}

void AddMinimap(GameObject& canvas, Ctrl_GameCapRace& game) {
  auto& strip = AddImage(canvas, Art("minimap")).Object();
  auto& minimap = strip.Add<Ctrl_MiniMapa>();
  minimap.goInicio = strip.AddChild("Start", {.at = {kMinimapStart, 0}});
  minimap.goFIn = strip.AddChild("End", {.at = {kMinimapEnd, 0}});
  // Player 2's icon is added first, yet lChapas below still lists player 1 first.
  game.p2MinimapChapa = AddIcon(strip, 2);
  game.p1MinimapChapa = AddIcon(strip, 1);
  minimap.lChapas = {game.p1MinimapChapa->Object(), game.p2MinimapChapa->Object()};
  game.miniMapa = minimap;
}

}  // namespace Chapas
