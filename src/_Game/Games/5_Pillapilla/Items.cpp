/*
 * Builds the cap and the template for boots from one recipe, and sets out the points where they
 * may appear. The cap is made once and moved about by the controller, which copies the boots from
 * the template as the match goes on.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/5_Pillapilla/Ctrl_GorraTag.h"
#include "_Game/Games/5_Pillapilla/Scene.h"
#include "_Game/Scripts/Tools/Palette.h"

namespace Pillapilla {
namespace {

constexpr float kReach = 62;  // generous, for small hands
constexpr Vec2 kHover{0, 55};

// Something to pick up, floating in a halo.
void BuildItem(GameObject& item, const char* tag, const std::string& picture, Color halo, float haloSize) {
  item.tag = tag;
  item.layer = kItemLayer;
  // Just above the ground, and so beneath the runners and props, whose order follows their y.
  item.sortingOrder = kGroundOrder + 1;
  item.Add<CircleCollider>(kReach, ColliderDef{.trigger = true});
  // The pictures move on a child, which leaves the item's position and collider alone.
  auto& look = PopIn(item.AddChild("Look"));
  AddImage(look, "characters/shadow", {.at = {0, -15}, .size = {120, 0}});
  Spin(AddImage(look, "fx/rays", {.at = kHover, .size = Vec2(haloSize)}, halo).Object(), 35);
  Bob(AddImage(look, Art(picture), {.at = kHover, .size = {150, 0}}).Object(), {0, 10}, 1.2f);
}

}  // namespace

void AddItems(GameObject& park, Ctrl_GameTag& game) {
  // Five points and their mirror images make ten, well over the two that CrearBotaRandom needs.
  for (const Vec2 at : Mirrored({{1210, 0}, {590, 880}, {400, -930}, {1160, -820}, {1190, 840}})) {
    game.lPuntosPosibles.push_back(park.AddChild("SpawnPoint", {.at = at}));
  }

  auto& cap = park.AddChild("Cap");
  BuildItem(cap, kCapTag, "cap", Palette::kGold, 400);
  cap.Add<Ctrl_GorraTag>().ctrl_GameTag = game;
  game.goGorra = cap;

  game.bootsParent = park;
  game.pfBota = {"Boots", [](GameObject& boots) { BuildItem(boots, kBootTag, "boots", kWhite, 260); }};
}

}  // namespace Pillapilla
