#include "_Game/Games/3_Skate/HR_FinishLineSizer.h"
#include "_Game/Games/3_Skate/HR_ObstacleCollisionSizer.h"
#include "_Game/Games/3_Skate/HR_TrackManager.h"
#include "_Game/Games/3_Skate/HR_TrackPart.h"
#include "_Game/Games/3_Skate/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace Skate {
namespace {

// From the middle of a part. The computer jumps at a set distance from there, so moving the hurdle back makes it late
// less often.
constexpr float kHurdleX = 80;
constexpr float kTakeOffX = -370;  // from the hurdle: arrows on the ground show where to jump
constexpr Vec2 kSign{470, 258}, kSignText{0, 111};
constexpr float kFinishPlace = 0.66f;  // of a part: where the pony's nose is when it has arrived

// Sparkles when a horse comes by with the hurdle still standing.
class Applause : public Component, public ContactListener {
 public:
  Ref<HR_ObstacleCollisionSizer> hurdle;
  Ref<GameObject> effect;

 private:
  void OnTriggerEnter(GameObject&) override {
    if (!hurdle->hitDone) effect->Restart();
  }
};

void AddApplause(GameObject& obstacle, HR_ObstacleCollisionSizer& hurdle) {
  auto& gate = obstacle.AddChild("Cleared", {.at = {170, 250}, .size = {20, 300}});
  gate.Add<BoxCollider>(Vec2{}, ColliderDef{.trigger = true});
  auto& applause = gate.Add<Applause>();
  applause.hurdle = hurdle;
  // On the pony, where it stays in sight while the hurdle hurries off.
  applause.effect =
      AddEffect(*hurdle.m_obstacle->m_trackManager->m_playerRT, {Effects::Stars(7), Effects::Sparkles(Palette::kGold)},
                {.at = {0, 380}, .scale = Vec2(2)});
  applause.effect->sortingOrder = Depth::kProps;
}

void AnimateFall(HR_Obstacle& obstacle, GameObject& frame, Event<>& onStumble) {
  const auto [top, bottom] = AddHurdle(frame);
  auto& puffs = AddEffect(frame, {Effects::Ring(kWhite), Effects::Puffs(Palette::kCream, 9)}, {.at = {0, 80}});
  auto& animator = obstacle.Object().Add<Animator>();
  animator.Add("standing", 0).At(0, [&puffs] { puffs.SetActive(false); });
  animator.Add("hit", 0.6f)
      .Blend(0)
      .Move(*top, {{0, {}}, {0.22f, {170, 110}, Ease::Out}, {0.55f, {300, -135}, Ease::In}})
      .Turn(*top, {{0, 0}, {0.55f, -352, Ease::Linear}})
      .Move(*bottom, {{0, {}}, {0.15f, {80, 30}, Ease::Out}, {0.4f, {150, -50}, Ease::In}})
      .Turn(*bottom, {{0, 0}, {0.4f, -186, Ease::Linear}})
      .Turn(frame.Child(0), {{0, 0}, {0.1f, -18}, {0.25f, 10}, {0.42f, -6}, {0.6f, 0}})
      .At(0,
          [&] {
            obstacle.DisableCollision();
            puffs.Restart();
            onStumble.Raise();
          })
      .At(0.5f, [&obstacle] { obstacle.PlayFallSound(); });
}

HR_Obstacle& AddObstacle(GameObject& part, HR_TrackManager& track, Event<>& onStumble) {
  auto& object = part.AddChild("Obstacle", {.at = {kHurdleX, kTrackGround}});
  object.SetActive(false);
  auto& obstacle = object.Add<HR_Obstacle>();
  obstacle.m_trackManager = track;
  AddImage(object, Art("take-off"), {.at = {kTakeOffX, 16}});
  AnimateFall(obstacle, object.AddChild("Hurdle", {.at = {0, -10}, .scale = Vec2(0.9f)}), onStumble);

  auto& trigger = object.AddChild("Trigger", {.at = {0, 70}});
  auto& sizer = trigger.Add<HR_ObstacleCollisionSizer>();
  sizer.m_obstacle = obstacle;
  sizer.m_trackRT = track.Object();
  sizer.m_circleCollision2D = trigger.Add<CircleCollider>(sizer.m_baseRadius, ColliderDef{.trigger = true});
  obstacle.m_collisionGO = trigger;
  AddApplause(object, sizer);
  return obstacle;
}

GameObject& AddFinishLine(GameObject& part) {
  auto& finish = part.AddChild("Finish", kFillParent);
  finish.SetActive(false);
  auto& gate = AddImage(finish, Art("finish"), {.at = {0, kTrackGround - 62}, .pivot = {0.5f, 0}}).Object();
  gate.Add<HR_FinishLineSizer>().m_xPos = kFinishPlace;
  AddImage(finish, "fx/star", {.at = kSign + kSignText, .size = {64, 0}});  // on the sign, which has no number
  return finish;
}

}  // namespace

std::array<GameObject*, 2> AddHurdle(GameObject& parent) {
  AddImage(parent, Art("hurdle-posts"), {.pivot = {0.5f, 0}});
  const auto pole = [&parent](float y) { return &AddImage(parent, Art("hurdle-pole"), {.at = {0, y}}).Object(); };
  return {pole(114), pole(64)};
}

GameObject& AddTrackPart(GameObject& ring, HR_TrackManager& track, Event<>& onStumble) {
  auto& object = AddImage(ring, Art("track")).Object();
  object.sortingOrder = Depth::kGround;
  // Fallen poles and the finish gate reach over the next part.
  auto& props = object.AddChild("Props", kFillParent);
  props.sortingOrder = Depth::kProps;

  auto& part = object.Add<HR_TrackPart>();
  auto& sign = AddImage(props, Art("sign"), {.at = kSign, .size = {160, 0}, .pivot = {0.5f, 0}}).Object();
  part.m_distanceLabelTxt =
      AddLabel(sign, "", {.at = kSignText, .size = {116, 64}, .anchor = Anchors::kBottom}, Plain(50));
  part.m_obstacle = AddObstacle(props, track, onStumble);
  part.m_finishLineGO = AddFinishLine(props);
  return object;
}

}  // namespace Skate
