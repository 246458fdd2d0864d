/*
 * Passes the button's scene name to the SceneLoader, after an interstitial if asked, and through a
 * loading screen unless the index is below 0.
 */
#include "Orvane/SceneLoader/ButtonLoadScene.h"

#include "Orvane/SceneLoader/SceneLoader.h"

namespace Orvane {

void ButtonLoadScene::LoadScene() {
  auto& loader = *SceneLoader::Instance();
  if (selectLoadingScreen < 0) {
    showInterstitial ? loader.LoadSceneAfterInterstitial(sceneName) : loader.LoadScene(sceneName);
  } else if (showInterstitial) {
    loader.LoadSceneAfterInterstitial(sceneName, selectLoadingScreen);
  } else {
    loader.LoadScene(sceneName, selectLoadingScreen);
  }
}

}  // namespace Orvane
