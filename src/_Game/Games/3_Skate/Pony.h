// A saddled pony as a living figure. It stands on its object's position, facing right, and is 560 by 460 at scale 1.
#pragma once

#include "Engine/Core/Event.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Skate {

// Two animators share it, so that the legs may go at the speed of the race while a jump always lasts a second.
class Pony : public Component {
 public:
  Ref<Animator> gait;    // has the bool "isRunning"
  Ref<Animator> stunts;  // has the triggers "move", "stop", "jump", "win" and "lose"
  Ref<GameObject> lift;  // rises in a jump
  Ref<GameObject> saddle;

  Event<> onHoofbeat, onTakeOff, onLanding;
  Event<> onStumble;  // raised by what it runs into

  // "open", "happy" or "sad". One that is shown for some seconds then gives way to "open".
  void ShowFace(const std::string& face, float seconds = 0);

  Ref<Skeleton> skeleton;
  Ref<Image> facePicture;

 private:
  Routine RestFace(float seconds);
};

// Each character has a pony of its own.
Pony& AddPony(GameObject& parent, Character owner, const Place& place);
Hero& AddRider(Pony& pony, Character character);

}  // namespace Skate
