/*
 * Records the first controller created in the run and marks its object to outlive scene changes; a
 * later one finds the record held by another object and destroys its own.
 */
#include "_Game/Scripts/GameManager/GameManagerSingletonController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PerRun.h"

namespace {
struct First {
  Ref<GameManagerSingletonController> gameManagerInstance;
};
}  // namespace

bool GameManagerSingletonController::IsSpareCopy(const GameObject& object) {
  const auto& first = PerRun<First>().gameManagerInstance;
  return first && &first->Object() != &object;
}

void GameManagerSingletonController::OnCreate() {
  if (IsSpareCopy(Object())) {
    Object().Destroy();
  } else {
    PerRun<First>().gameManagerInstance = this;
  }
  Object().KeepAcrossScenes();
}
