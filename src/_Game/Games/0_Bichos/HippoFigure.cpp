/*
 * Assembles a hippo from skeleton parts and gives it an animator with four states: idle, comer,
 * cheer and sad. The head hangs from the figure, and the ears, jaw, snout and eyes hang from the
 * head, so a lunge of the figure carries them all. Tail, legs, ears and ripples keep their own
 * motion whatever the state, while the states move just the nodes in Bones and change the eyes.
 */
#include "_Game/Games/0_Bichos/HippoFigure.h"

#include "Engine/Animation/Motions.h"
#include "_Game/Games/0_Bichos/Scene.h"

namespace Bichos {
namespace {

constexpr float kLunge = 105;
constexpr Vec2 kRest{1, 1}, kJawDropped{1.08f, 1.34f}, kSnoutLifted{1.04f, 0.46f};

struct Bones {
  GameObject &figure, &head, &jaw, &snout;
};

// What never stops moving has a motion of its own, outside the hippo's states.
void AddBody(Skeleton& skeleton, GameObject& figure) {
  Pulse(skeleton.AddPart(figure, "ripples"), Vec2(0.04f), 1.8f);
  Sway(skeleton.AddPart(figure, "tail"), 22, 0.9f);
  for (const char* leg : {"leg-left", "leg-right"}) Sway(skeleton.AddPart(figure, leg), 12, 1.3f);
  skeleton.AddPart(figure, "body");
}

Bones AddHead(Skeleton& skeleton, GameObject& figure) {
  auto& head = skeleton.AddBone(figure, "head");
  for (const char* ear : {"ear-left", "ear-right"}) Sway(skeleton.AddPart(head, ear), 10, 1.5f);
  auto& jaw = skeleton.AddPart(head, "jaw");
  skeleton.AddPicture(head, "head");
  return {figure, head, jaw, skeleton.AddPart(head, "snout")};
}

void AnimateIdling(Animation& idle, const HippoFigure& hippo, const Bones& bones) {
  // With a length of 3, the eyes shut at 2.86 and open again as the loop returns to 0, a blink of
  // 0.14 seconds.
  const float length = idle.Length();
  idle.Loop()
      .Move(bones.figure, Swing(Vec2{}, {0, -8}, length, 2))
      .Turn(bones.head, {{0, 0}, {length / 4, 3}, {length * 3 / 4, -3}, {length, 0}})
      .Stretch(bones.snout, Swing(kRest, {1.02f, 0.95f}, length, 2))
      .At(0, [hippo] { hippo.ShowEyes("open"); })
      .At(length - 0.14f, [hippo] { hippo.ShowEyes("shut"); });
}

// It lunges with its mouth wide, snaps, and chews on the way back.
void AnimateBite(Animation& bite, const Bones& bones) {
  constexpr float kGape = HippoFigure::kGapeTime, kSnap = HippoFigure::kSnapTime, kEnd = HippoFigure::kBiteLength;
  // Jaw and snout share these times, so the mouth opens and shuts as one: wide at 0.12, held until
  // 0.21, back at rest by 0.28.
  const auto gape = [](Vec2 wide) -> Keys<Vec2> {
    return {{0, kRest}, {kGape, wide, Ease::Out}, {kSnap - 0.05f, wide}, {kSnap + 0.02f, kRest, Ease::In}};
  };
  bite.Blend(0.03f)
      .Then("idle")
      .Move(bones.figure, {{0, {}}, {kGape, {0, kLunge}, Ease::Out}, {kSnap + 0.04f, {0, kLunge + 12}}, {kEnd, {}}})
      .Stretch(bones.jaw, gape(kJawDropped))
      .Stretch(bones.snout, gape(kSnoutLifted))
      .Stretch(bones.head,
               {{kSnap, kRest}, {kSnap + 0.06f, {1.12f, 0.92f}}, {kSnap + 0.2f, {0.97f, 1.03f}}, {kEnd, kRest}});
}

void AnimateResults(const HippoFigure& hippo, const Bones& bones) {
  constexpr float kLaugh = 0.7f, kSigh = 2.6f;
  const auto addMood = [&hippo](const char* name, float length, const char* eyes) -> Animation& {
    // Each mood is entered from idle, so a result that comes in the middle of a bite waits until
    // the bite has led back there. The name is kept as a pointer, which stays valid because the
    // callers pass literals.
    hippo.animator.AddTransition({.from = "idle", .to = name, .when = [name](auto& it) { return it.Bool(name); }});
    return hippo.animator.Add(name, length).Loop().Blend(0.25f).At(0, [hippo, eyes] { hippo.ShowEyes(eyes); });
  };
  addMood("cheer", kLaugh, "happy")
      .Move(bones.figure, Swing(Vec2{0, 20}, {0, 60}, kLaugh))
      .Turn(bones.head, Swing(-9.f, 9.f, kLaugh))
      .Stretch(bones.jaw, Swing(Vec2{1, 1.1f}, kJawDropped, kLaugh, 2))
      .Stretch(bones.snout, Swing(Vec2{1, 0.7f}, kSnoutLifted, kLaugh, 2));
  addMood("sad", kSigh, "sad")
      .Turn(bones.head, Swing(8.f, 13.f, kSigh))
      .Stretch(bones.head, Swing(Vec2{0.98f, 0.92f}, {1, 0.87f}, kSigh));
}

}  // namespace

HippoFigure AddHippoFigure(GameObject& parent, Character character, const Place& place) {
  auto& object = parent.AddChild("HippoFigure", place);
  auto& skeleton = object.Add<Skeleton>(
      std::vector<Skeleton::Skin>{{"Rook", Art("hippo-rook").Name()}, {"Fenn", Art("hippo-fenn").Name()}});
  skeleton.SetSkin(NameOf(character));
  auto& figure = object.AddChild("Figure");
  AddBody(skeleton, figure);
  const Bones bones = AddHead(skeleton, figure);

  auto& animator = object.Add<Animator>();
  auto& idle = animator.Add("idle", 3);
  // The figure has to exist before the keys, because their callbacks copy it; so comer is added
  // empty here and filled in below.
  const HippoFigure hippo{skeleton, animator, animator.Add("comer", HippoFigure::kBiteLength),
                          skeleton.AddPicture(bones.head, "eyes-open"), figure.AddChild("Saddle", {.at = {0, 122}})};
  AnimateIdling(idle, hippo, bones);
  // A bite can cut into a blink, before idle has opened the eyes again, so it opens them itself.
  AnimateBite(hippo.bite.At(0, [hippo] { hippo.ShowEyes("open"); }), bones);
  AnimateResults(hippo, bones);
  return hippo;
}

}  // namespace Bichos
