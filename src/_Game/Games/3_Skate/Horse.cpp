#include "Engine/Physics/Collider.h"
#include "_Game/Games/3_Skate/HR_GameManager.h"
#include "_Game/Games/3_Skate/HR_Player.h"
#include "_Game/Games/3_Skate/HR_PlayerSizer.h"
#include "_Game/Games/3_Skate/HR_TrackManager.h"
#include "_Game/Games/3_Skate/Pony.h"
#include "_Game/Games/3_Skate/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Skate {
namespace {

constexpr float kPlaceOnTrack = 0.21f;  // of its width
// Only the chest can hit a hurdle, so a jump that looks nearly right is right.
constexpr Vec2 kChestSize{110, 200}, kChestCenter{65, 150};

// The track holds the legs in a pause, and this a jump.
class HoldStunts : public Component {
  void OnFrame() override { Object().Get<Pony>()->stunts->speed = Manager().pauseGame ? 0 : 1; }
};

// The scene has Rook at the bottom and Fenn at the top, and the controller changes them over if need be.
GameObject& Mount(Pony& pony, HR_GameManager& game, int player, Character character) {
  auto& hero = AddRider(pony, character);
  hero.Object().SetActive((player == 1) == (character == Character::Rook));
  pony.onStumble.Add(hero, [&hero] { hero.Gesture("flinch"); });
  ReactToResult(game, hero, player);
  return hero.Object();
}

}  // namespace

void AddHorse(HR_TrackManager& track, HR_GameManager& game, int player) {
  auto& pony = AddPony(track.Object(), Manager().CharacterOf(player),
                       {.at = {0, kTrackGround}, .anchor = Anchors::At(kPlaceOnTrack, 0.5f)});
  auto& object = pony.Object();
  pony.lift->Add<BoxCollider>(kChestSize, ColliderDef{.offset = kChestCenter});
  object.Add<HoldStunts>();
  auto& sizer = object.Add<HR_PlayerSizer>();
  sizer.m_trackRT = track.Object();
  sizer.m_RT = object;

  auto& horse = object.Add<HR_Player>();
  horse.m_animator = pony.gait;
  pony.onHoofbeat.Add(horse, &HR_Player::PlayFootstep);
  pony.onLanding.Add(horse, &HR_Player::EndJump);
  pony.onStumble.Add(pony, [&pony] { pony.ShowFace("sad", 1.2f); });
  game.onMatchEnded.Add(pony,
                        [&pony, player](int winner) { pony.stunts->SetTrigger(winner == player ? "win" : "lose"); });

  track.m_player = horse;
  track.m_playerRT = object;
  track.animator = (player == 1 ? game.p1Animator : game.p2Animator) = pony.stunts;
  (player == 1 ? game.p1Rook : game.p2Rook) = Mount(pony, game, player, Character::Rook);
  (player == 1 ? game.p1Fenn : game.p2Fenn) = Mount(pony, game, player, Character::Fenn);
}

}  // namespace Skate
