/*
 * Carries out one change of scene at a time. Begin checks the name, records the target and starts
 * Load, which waits for an interstitial if one is due, announces the change and loads the
 * intermediate scene, then the target. The engine's loaded event finishes the change in
 * SceneLoaded, which clears the target and so ends IsLoading. The overloads with an index go
 * through a LoadingScreen, which calls the plain ones after its delay.
 */
#include "Orvane/SceneLoader/SceneLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/SceneLoader/LoadingScreen.h"

namespace Orvane {

void SceneLoader::OnCreate() {
  RegisterInstance();
  // No load through here has recorded the first scene, so without this SanityCheck would let it be
  // loaded again over itself.
  loadedScene = Scenes::ActiveName();
  Scenes::OnLoaded().Add(*this, &SceneLoader::SceneLoaded);
}

void SceneLoader::LoadScene(const std::string& sceneName) { Begin(sceneName, false); }
void SceneLoader::LoadSceneAfterInterstitial(const std::string& sceneName) { Begin(sceneName, true); }

void SceneLoader::LoadScene(const std::string& sceneName, int loadingScreenIdx) {
  LoadingScreen* screen = Select(loadingScreenIdx);
  // With no screen of that index the scene is still loaded, only uncovered.
  screen ? screen->LoadScene(sceneName) : LoadScene(sceneName);
}

void SceneLoader::LoadSceneAfterInterstitial(const std::string& sceneName, int loadingScreenIdx) {
  LoadingScreen* screen = Select(loadingScreenIdx);
  screen ? screen->LoadSceneAfterInterstitial(sceneName) : LoadSceneAfterInterstitial(sceneName);
}

bool SceneLoader::SanityCheck(const std::string& sceneName) const {
  if (sceneName == loadedScene) {
    Log::Warning("Loading scene that is currently loaded: {}", sceneName);
  } else if (sceneName == currentLoadingScene) {
    Log::Warning("Loading scene that is currently being loaded: {}", sceneName);
  } else if (!Scenes::Exists(sceneName)) {
    Log::Error("[SceneLoader] There is no scene '{}'", sceneName);
  } else {
    return true;
  }
  return false;
}

void SceneLoader::Begin(const std::string& sceneName, bool afterInterstitial) {
  if (!SanityCheck(sceneName)) return;
  currentLoadingScene = sceneName;
  // A request for another scene replaces the one under way. Left running, the old routine would go
  // on beside the new one and read the same target.
  if (loading_) loading_->Stop();
  loading_ = Start(Load(afterInterstitial));
}

Routine SceneLoader::Load(bool afterInterstitial) {
  if (auto* ads = AdsManager::Instance(); afterInterstitial && ads->WillInterstitialBeShown()) {
    ads->ShowInterstitialAd();
    // Not OnClosed, which a show that fails never raises.
    co_await Until([ads] { return !ads->interstitial().showing; });
  }
  // Raised once the ad has gone and before any loading starts, so subscribers run while the old
  // scene is still there.
  OnSceneChange.Raise(loadedScene, currentLoadingScene);
  Log::Info("Start loading {}", currentLoadingScene);

  auto asyncLoad = Scenes::LoadAsync(LOADING_SCENE_NAME);
  while (!asyncLoad->done) co_await NextFrame();

  asyncLoad = Scenes::LoadAsync(currentLoadingScene);
  while (!asyncLoad->done) {
    OnSceneLoadProgress.Raise(asyncLoad->progress);
    co_await NextFrame();
  }
}

void SceneLoader::SceneLoaded() {
  // The intermediate scene raises this event too, halfway through Load. Without the return, the
  // target would be cleared before Load came to it.
  if (Scenes::ActiveName() == LOADING_SCENE_NAME) return;

  // Had other code loaded this scene meanwhile, the routine would go on with no target.
  if (loading_) loading_->Stop();
  Log::Info("End loading {}", currentLoadingScene);
  loadedScene = std::exchange(currentLoadingScene, {});
  // Raised last, so subscribers find IsLoading false and can ask for the next scene.
  OnSceneLoaded.Raise();
}

LoadingScreen* SceneLoader::Select(int loadingScreenIdx) {
  if (loadingScreenIdx < 0 || loadingScreenIdx >= std::ssize(loadingScreens)) {
    Log::Error("[SceneLoader] There is no loading screen {}", loadingScreenIdx);
    return nullptr;
  }
  LoadingScreen& screen = *loadingScreens[loadingScreenIdx];
  loadingScreenIdx_ = loadingScreenIdx;

  screen.OnOpen.Add(*this, [this, &screen] {
    screen.OnOpen.Remove(*this);
    OnLoadingScreenOpen.Raise();
  });
  // A screen selected again before it closed still has the earlier handler, which is dropped so
  // that one closing is passed on once.
  screen.OnClose.Remove(*this);
  screen.OnClose.Add(*this, [this, &screen] {
    screen.OnClose.Remove(*this);
    OnLoadingScreenClose.Raise();
    // Reset after the event, so its subscribers can still read which screen has closed.
    loadingScreenIdx_ = -1;
  });
  return &screen;
}

}  // namespace Orvane
