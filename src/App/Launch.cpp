/*
 * Registers the scenes by name and builder, then loads the first. The splash's builder also adds
 * an instancer holding the manager templates, so the managers come into being with that scene.
 */
#include "App/Launch.h"

#include "App/Managers.h"
#include "Engine/Core/Scenes.h"
#include "Orvane/Instancer/UniqueNamedObjectInstancer.h"
#include "Orvane/SceneLoader/SceneLoader.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/Menus/Promotions.h"
#include "_Game/Scripts/Menus/Screens.h"

namespace {

void BuildFirstScene(GameObject& root) {
  BuildSplashScene(root);
  root.AddChild("Instancer").Add<Orvane::UniqueNamedObjectInstancer>().uniqueNamedObjectPrefabs = ManagerTemplates();
}

}  // namespace

// The splash leads to whichever scene follows it in this list.
void LaunchApp() {
  // Load(0) below picks a scene by its position, so nothing may be registered ahead of the splash.
  Scenes::Register({"Splash", BuildFirstScene});
  Scenes::Register({GameManager::kMenuScene, BuildMenuScene});
  Scenes::Register({Orvane::CrossPromo::Utilities::_DefaultCrossPromoStoreSceneName, BuildStoreScene});
  Scenes::Register({Orvane::SceneLoader::LOADING_SCENE_NAME, BuildLoadingScene});
  for (const GameInfo& game : Catalogue().gamesInfo) Scenes::Register({game.scene, game.buildScene});

  Scenes::Load(0);
  Scenes::LoadRequested();
}
