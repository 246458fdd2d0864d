// Rook or Fenn as a living figure that breathes, blinks and shows how it feels.
//
// It stands on its object's position and is 400 by 500 at scale 1. Both characters share the bones and animations.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

class Hero : public Component {
 public:
  // Eyes: "open", "happy", "sad", "strain", "dizzy". Mouths: "smile", "open", "sad", "strain".
  struct Face {
    const char* eyes = "open";
    const char* mouth = "smile";
  };

  // Left is the viewer's left. `figure` carries everything; `held` lies over the body and under the arms.
  struct Bones {
    Ref<GameObject> figure, tail, footLeft, footRight, body, head, earLeft, earRight, held, armLeft, armRight;
  };

  Bones bones;
  Ref<Skeleton> skeleton;
  Ref<Animator> animator;
  Ref<Image> eyes, mouth;

  void SetCharacter(Character character) { skeleton->SetSkin(NameOf(character)); }

  // A mood lasts: "idle", "wave", "run", "cheer", "sad", "dizzy", or one added below. A new one ends any gesture.
  void SetMood(std::string mood);

  // A gesture is made once, and then the mood returns: "hop", "flinch", or one added below.
  void Gesture(std::string_view gesture) { animator->Play(gesture); }

  Animation& AddMood(std::string name, float length, Face face);
  Animation& AddGesture(std::string name, float length, Face face);

  // Tracks that turn both sides alike. Arms: 0 hangs, 60 is straight out, 115 cheers and -72 meets at the belly.
  // Ears: 8 is perked and -28 droops.
  void Arms(Animation& animation, const Keys<float>& degrees) const;
  void Ears(Animation& animation, const Keys<float>& degrees) const;

 private:
  void OnEnable() override;
  Routine Blink();
  void Show(Face face);

  std::string mood_ = "idle";
  Face face_;
};

Hero& AddHero(GameObject& parent, Character character, const Place& place = {}, std::string mood = "idle");
