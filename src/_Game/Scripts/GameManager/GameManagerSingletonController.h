// Keeps the game manager's object for the whole run, and destroys any later copy of it.
#pragma once

#include "Engine/Core/Component.h"

class GameManagerSingletonController : public Component {
 public:
  // Whether another object already holds the run's game manager.
  static bool IsSpareCopy(const GameObject& object);

 private:
  void OnCreate() override;
};
