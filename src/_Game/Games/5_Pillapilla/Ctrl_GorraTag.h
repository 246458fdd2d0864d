// The cap ("gorra") as it lies in the park: it clears away any boot that turns up under it.
#pragma once

#include "Engine/Physics/ContactListener.h"
#include "_Game/Games/5_Pillapilla/Ctrl_GameTag.h"
#include "_Game/Games/5_Pillapilla/Tags.h"

namespace Pillapilla {

class Ctrl_GorraTag : public Component, public ContactListener {
 public:
  Ref<Ctrl_GameTag> ctrl_GameTag;

 private:
  void OnTriggerEnter(GameObject& other) override {
    if (other.tag == kBootTag) ctrl_GameTag->RemoveBoot(other);
  }
};

}  // namespace Pillapilla
