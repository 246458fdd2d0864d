/*
 * Builds a character from bones, pictures and clips, and keeps its clip and face in step. The mood
 * is the looping clip that the figure falls back to; a gesture plays over it and, at its end,
 * starts whatever mood is set by then. Clips set the face at their start, and the blinking routine
 * covers the eyes for a moment and then restores that face. AddHero must make the bones before the
 * clips, because the clips' tracks refer to them.
 */
#include "_Game/Scripts/Tools/Hero.h"

#include "Engine/Core/Random.h"
#include "_Game/Scripts/Tools/HeroAnimations.h"

namespace {

constexpr float kBlinkSeconds = 0.12f, kShortestStare = 1.2f, kLongestStare = 4;
constexpr float kMoodBlend = 0.15f;

// The right side turns by the angles as given and the left by their negatives, so 60 becomes 60
// and -60, a mirror image. The keys come by value because they are flipped in place.
void TurnPair(Animation& animation, GameObject& left, GameObject& right, Keys<float> degrees) {
  animation.Turn(right, degrees);
  for (auto& key : degrees) key.value = -key.value;
  animation.Turn(left, degrees);
}

// The order of the parts is their order of drawing: the tail goes behind everything, and the held
// object between body and arms.
void BuildBones(Hero& hero) {
  Skeleton& skeleton = *hero.skeleton;
  Hero::Bones& bones = hero.bones;
  GameObject& figure = hero.Object().AddChild("Figure");
  bones.figure = figure;
  bones.tail = skeleton.AddPart(figure, "tail");
  bones.footLeft = skeleton.AddPart(figure, "foot-left");
  bones.footRight = skeleton.AddPart(figure, "foot-right");
  bones.body = skeleton.AddPart(figure, "body");

  // A bone without a picture of its own, so the ears can be added before the head's picture and
  // lie behind it.
  bones.head = skeleton.AddBone(*bones.body, "head");
  bones.earLeft = skeleton.AddPart(*bones.head, "ear-left");
  bones.earRight = skeleton.AddPart(*bones.head, "ear-right");
  skeleton.AddPicture(*bones.head, "head");
  hero.eyes = skeleton.AddPicture(*bones.head, "eyes-open");
  hero.mouth = skeleton.AddPicture(*bones.head, "mouth-smile");

  bones.held = bones.body->AddChild("Held");
  bones.armLeft = skeleton.AddPart(*bones.body, "arm-left");
  bones.armRight = skeleton.AddPart(*bones.body, "arm-right");
}

}  // namespace

void Hero::SetMood(std::string mood) {
  // Setting the current mood again neither restarts its loop nor cuts off a gesture.
  if (mood == mood_) return;
  mood_ = std::move(mood);
  // Before the hero runs the name is only stored, and OnEnable plays it.
  if (Running()) animator->Play(mood_);
}

Animation& Hero::AddMood(std::string name, float length, Face face) {
  return animator->Add(std::move(name), length).Loop().Blend(kMoodBlend).At(0, [this, face] { Show(face); });
}

Animation& Hero::AddGesture(std::string name, float length, Face face) {
  return animator->Add(std::move(name), length).At(0, [this, face] { Show(face); }).At(length, [this] {
    animator->Play(mood_);
  });
}

void Hero::Arms(Animation& animation, const Keys<float>& degrees) const {
  TurnPair(animation, *bones.armLeft, *bones.armRight, degrees);
}

void Hero::Ears(Animation& animation, const Keys<float>& degrees) const {
  TurnPair(animation, *bones.earLeft, *bones.earRight, degrees);
}

// Part of the way in, so that two heroes do not breathe as one.
void Hero::OnEnable() {
  animator->Play(mood_, Random::Looks().Float(0, 0.5f));
  Start(Blink());
}

Routine Hero::Blink() {
  for (;;) {
    co_await Seconds(Random::Looks().Float(kShortestStare, kLongestStare));
    // Compares the text, not the pointers. Eyes that are happy, sad or otherwise not "open" skip
    // the blink and wait for another turn.
    if (face_.eyes != std::string_view("open")) continue;
    skeleton->Show(*eyes, "eyes-blink");
    co_await Seconds(kBlinkSeconds);
    // Uses the face as it is now, so a mood that began during the blink keeps its own eyes.
    Show(face_);
  }
}

void Hero::Show(Face face) {
  face_ = face;
  skeleton->Show(*eyes, std::string("eyes-") + face.eyes);
  skeleton->Show(*mouth, std::string("mouth-") + face.mouth);
}

Hero& AddHero(GameObject& parent, Character character, const Place& place, std::string mood) {
  // Captures the arguments by reference, so it has to run before AddHero returns.
  const auto build = [&](GameObject& object) {
    object.SetPlace(place);
    // The skin names must equal what NameOf gives for each character, since SetCharacter selects
    // by that name.
    auto& skeleton =
        object.Add<Skeleton>(std::vector<Skeleton::Skin>{{"Rook", "characters/rook"}, {"Fenn", "characters/fenn"}});
    auto& animator = object.Add<Animator>();
    auto& hero = object.Add<Hero>();
    hero.skeleton = skeleton;
    hero.animator = animator;
    hero.SetCharacter(character);
    // No clip exists yet, so this relies on the hero not running: the mood is just noted.
    hero.SetMood(mood);
    BuildBones(hero);
    AddCommonAnimations(hero);
  };
  return *parent.Instantiate({"Hero", build}).Get<Hero>();
}
