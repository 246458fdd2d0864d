/*
 * Builds a jointed pony and its rider, and links them by events. The stunts animator plays taps,
 * jumps and the result on the lift, the tilt and the neck, while the gait animator moves the legs,
 * trunk, tail and head and chooses its state by looking at the stunts. Their keys raise the
 * hoofbeats, take-offs and landings that puff up dust, and the first two also move the rider.
 * AddPony must come before AddRider, which needs the saddle and the events.
 */
#include "_Game/Games/3_Skate/Pony.h"

#include "_Game/Games/3_Skate/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Palette.h"

namespace Skate {
namespace {

constexpr float kStride = 1.25f;  // seconds, at speed 1
constexpr float kJumpHeight = 235;
// Mirrored, so that the rider's tail trails behind.
constexpr Place kSeat{.at = {-16, 34}, .rotation = -4, .scale = {-0.72f, 0.72f}};

// `tilt` and `neck` belong to the stunts, and the rest to the gait.
struct Bones {
  GameObject &tilt, &trunk, &tail, &hindFar, &foreFar, &hindNear, &foreNear, &neck, &head;
};

Bones BuildBones(Pony& pony) {
  Skeleton& skeleton = *pony.skeleton;
  // Two bones share the body's joint, so that the jump's tilt and the gallop's rocking add up. On
  // a single bone the two animators would write over each other. The neck and the head are split
  // for the same reason.
  auto& tilt = skeleton.AddBone(*pony.lift, "body");
  auto& trunk = skeleton.AddBone(tilt, "body");
  const auto part = [&](const char* name) -> GameObject& { return skeleton.AddPart(trunk, name); };
  auto &tail = part("tail"), &hindFar = part("hind-far"), &foreFar = part("fore-far");
  auto &hindNear = part("hind-near"), &foreNear = part("fore-near");
  skeleton.AddPicture(trunk, "body");
  auto& neck = skeleton.AddBone(trunk, "head");
  auto& head = skeleton.AddPart(neck, "head");
  pony.facePicture = skeleton.AddPicture(head, "face-open");
  pony.saddle = trunk.AddChild("Saddle");
  return {tilt, trunk, tail, hindFar, foreFar, hindNear, foreNear, neck, head};
}

// One swing to each side in a stride, starting that share of it late.
Keys<float> Stride(float from, float to, float lag) {
  // The keys span two strides and are shifted back, so that the one stride that plays is covered
  // whatever the lag from 0 to 1. A lag of 0.75 moves them from 0 to 2.5 seconds to -0.3125 to
  // 2.1875, around the 0 to 1.25 that the gallop lasts.
  Keys<float> keys = Swing(from, to, 2 * kStride, 2);
  for (auto& key : keys) key.time += (lag - 1) * kStride;
  return keys;
}

void AddGaits(Pony& pony, const Bones& bones) {
  Animator& gait = *pony.gait;
  gait.Add("idle", 2.6f)
      .Loop()
      .Blend(0.25f)
      .Turn(bones.head, Swing(2.f, -4.f, 2.6f))
      .Turn(bones.tail, Swing(4.f, -12.f, 2.6f, 2))
      .Turn(bones.foreNear, {{1.6f, 0}, {1.85f, 26}, {2.1f, -6}, {2.3f, 0}});
  gait.Add("gallop", kStride)
      .Loop()
      .Blend(0.25f)
      .Move(bones.trunk, Swing(Vec2{0, -8}, {0, 22}, kStride))
      .Turn(bones.trunk, Stride(-4, 4, 0.75f))
      .Turn(bones.head, Stride(3, -7, 0.85f))
      .Turn(bones.tail, Stride(-16, -40, 0.2f))
      .Turn(bones.foreNear, Stride(-30, 44, 0))
      .Turn(bones.foreFar, Stride(-30, 44, 0.15f))
      .Turn(bones.hindNear, Stride(26, -44, 0.92f))
      .Turn(bones.hindFar, Stride(26, -44, 0.08f))
      .At(0.9f * kStride, [&pony] { pony.onHoofbeat.Raise(); });
  gait.Add("fly", 0)
      .Blend(0.3f)
      .Turn(bones.tail, {{0, -40}})
      .Turn(bones.foreNear, {{0, 62}})
      .Turn(bones.foreFar, {{0, 76}})
      .Turn(bones.hindNear, {{0, -60}})
      .Turn(bones.hindFar, {{0, -46}});
  gait.Add("rear", 0.5f)
      .Loop()
      .Blend(0.25f)
      .Turn(bones.tail, Swing(-20.f, -45.f, 0.5f))
      .Turn(bones.foreNear, Swing(20.f, 70.f, 0.5f))
      .Turn(bones.foreFar, Swing(70.f, 20.f, 0.5f))
      .Turn(bones.hindNear, {{0, -20}})
      .Turn(bones.hindFar, {{0, -12}});

  // The win outranks the jump, and the jump outranks running. The legs leave "fly" at 0.88, ahead
  // of the touchdown at 0.98, so that they are already blending back as the hooves come down.
  const auto wanted = [&pony](const Animator& legs) -> std::string_view {
    if (pony.stunts->IsIn("win")) return "rear";
    if (pony.stunts->IsIn("jump") && pony.stunts->StateTime() < 0.88f) return "fly";
    return legs.Bool("isRunning") ? "gallop" : "idle";
  };
  for (const char* state : {"idle", "gallop", "fly", "rear"})
    gait.AddTransition({.to = state, .when = [=](const Animator& legs) { return wanted(legs) == state; }});
}

// It hangs at the top, so that it is clear of a hurdle for most of its second.
void AddJump(Pony& pony, const Bones& bones) {
  const auto at = [](float share) { return Vec2{0, share * kJumpHeight}; };
  // The lift rises to 235 by 0.42 seconds, stays there until 0.56 and is down at 0.98, so
  // onLanding at 0.97 raises the dust just as the hooves touch.
  pony.stunts->Add("jump", 1)
      .Then("ride")
      .Move(*pony.lift, {{0, {}}, {0.42f, at(1), Ease::Out}, {0.56f, at(1)}, {0.98f, {}, Ease::In}})
      .Turn(bones.tilt, {{0, 0}, {0.12f, 15, Ease::Out}, {0.85f, -13}, {1, 0}})
      .At(0,
          [&pony] {
            pony.ShowFace("happy", 1);
            pony.onTakeOff.Raise();
          })
      .At(0.97f, [&pony] { pony.onLanding.Raise(); });
}

void AddStunts(Pony& pony, const Bones& bones) {
  Animator& stunts = *pony.stunts;
  stunts.Add("stand", 2).Loop().Stretch(bones.tilt, Swing(Vec2{1, 1}, {1.01f, 1.025f}, 2));
  stunts.Add("ride", 0);
  stunts.Add("spur", 0.22f)
      .Then("ride")
      .Turn(bones.neck, Swing(0.f, -7.f, 0.22f))
      .Move(bones.tilt, Swing(Vec2{}, {16, 0}, 0.22f));
  AddJump(pony, bones);
  stunts.Add("win", 0.7f)
      .Loop()
      .Blend(0.3f)
      .Turn(bones.tilt, Swing(16.f, 24.f, 0.7f))
      .Move(bones.tilt, Swing(Vec2{0, 24}, {0, 44}, 0.7f))
      .At(0, [&pony] { pony.ShowFace("happy"); });
  stunts.Add("lose", 0).Blend(0.4f).Turn(bones.neck, {{0, -26}}).At(0, [&pony] { pony.ShowFace("sad"); });

  // A tap that comes during a jump, a win or a loss must not cut it short with a spur.
  const auto onFoot = [](const Animator& now) { return now.IsIn("stand") || now.IsIn("ride") || now.IsIn("spur"); };
  stunts.AddTransition({.to = "spur", .trigger = "move", .when = onFoot});
  for (const char* from : {"ride", "stand"}) stunts.AddTransition({.from = from, .to = "stand", .trigger = "stop"});
}

}  // namespace

void Pony::ShowFace(const std::string& face, float seconds) {
  // Cancels the rest still pending from an earlier face. Otherwise a "happy" for 1 second,
  // followed at 0.5 by a lasting "sad", would turn it "open" at 1. It stops whatever routine this
  // component runs, so one added for another purpose would end here too.
  StopRoutines();
  skeleton->Show(*facePicture, "face-" + face);
  if (seconds > 0) Start(RestFace(seconds));
}

Routine Pony::RestFace(float seconds) {
  co_await Seconds(seconds);
  skeleton->Show(*facePicture, "face-open");
}

Pony& AddPony(GameObject& parent, Character owner, const Place& place) {
  auto& object = parent.AddChild("Pony", place);
  auto& pony = object.Add<Pony>();
  const std::string sheet = Art(owner == Character::Rook ? "pony-rook" : "pony-fenn").Name();
  pony.skeleton = object.Add<Skeleton>(std::vector<Skeleton::Skin>{{NameOf(owner), sheet}});
  AddImage(object, "characters/shadow", {.at = {-20, 8}, .size = {400, 60}});

  ParticlesDef dust = Effects::Puffs(Palette::kCream, 3);
  dust.direction = {140, 180};
  dust.speed = {400, 900};
  dust.playOnEnable = false;
  auto& puffs = AddParticles(object, dust, {.at = {-140, 20}});
  for (Event<>* event : {&pony.onHoofbeat, &pony.onTakeOff, &pony.onLanding}) event->Add(puffs, &Particles::Play);

  // The shadow and the dust are not under the lift, so they stay on the ground in a jump.
  pony.lift = object.AddChild("Lift");
  pony.stunts = object.Add<Animator>();
  pony.gait = object.Add<Animator>();
  const Bones bones = BuildBones(pony);
  AddStunts(pony, bones);
  AddGaits(pony, bones);
  return pony;
}

Hero& AddRider(Pony& pony, Character character) {
  auto& hero = AddHero(*pony.saddle, character, kSeat);
  // At 0.95 seconds it is over before the landing at 0.97, so the next hoofbeat can bounce the
  // rider again.
  auto& whee = hero.AddGesture("whee", 0.95f, {"happy", "open"});
  hero.Arms(whee, {{0, 40}, {0.2f, 115, Ease::Out}, {0.7f, 105}, {0.95f, 20}});
  hero.Ears(whee, {{0, -16}, {0.95f, 8}});
  auto& bounce =
      hero.AddGesture("bounce", 0.4f, {.mouth = "open"}).Move(*hero.bones.figure, Swing(Vec2{}, {0, 24}, 0.4f));
  hero.Arms(bounce, Swing(10.f, 50.f, 0.4f));
  hero.Ears(bounce, Swing(2.f, -12.f, 0.4f));

  pony.onTakeOff.Add(hero, [&hero] { hero.Gesture("whee"); });
  pony.onHoofbeat.Add(hero, [&hero] {
    // A hoofbeat must not interrupt a "whee" or a flinch. It may start a bounce afresh, as a
    // stride at speed 5 lasts 0.25 seconds and a bounce 0.4.
    if (hero.animator->IsIn("idle") || hero.animator->IsIn("bounce")) hero.Gesture("bounce");
  });
  return hero;
}

}  // namespace Skate
