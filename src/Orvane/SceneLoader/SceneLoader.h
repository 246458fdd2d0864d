// Changes scenes by way of an intermediate one, after an interstitial and under a loading screen if asked.
// Its object, and those of its loading screens, must outlive the scenes.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane {

class LoadingScreen;

class SceneLoader : public Singleton<SceneLoader> {
 public:
  static constexpr const char* LOADING_SCENE_NAME = "LoadingScene";

  std::vector<Ref<LoadingScreen>> loadingScreens;

  Event<> OnSceneLoaded;                                        // any scene but the intermediate one
  Event<const std::string&, const std::string&> OnSceneChange;  // from, to
  Event<float> OnSceneLoadProgress;                             // every frame until the target has loaded
  Event<> OnLoadingScreenOpen, OnLoadingScreenClose;

  void LoadScene(const std::string& sceneName);
  void LoadSceneAfterInterstitial(const std::string& sceneName);
  void LoadScene(const std::string& sceneName, int loadingScreenIdx);
  void LoadSceneAfterInterstitial(const std::string& sceneName, int loadingScreenIdx);

  // Refuses a scene that is loaded, being loaded or unknown.
  bool SanityCheck(const std::string& sceneName) const;

  bool IsLoading() const { return !currentLoadingScene.empty(); }
  int loadingScreenIdx() const { return loadingScreenIdx_; }  // -1 while none is open

 private:
  void OnCreate() override;

  void Begin(const std::string& sceneName, bool afterInterstitial);
  Routine Load(bool afterInterstitial);
  LoadingScreen* Select(int loadingScreenIdx);
  void SceneLoaded();

  std::string currentLoadingScene;
  std::string loadedScene;  // empty after a load that did not come through here
  Ref<Task> loading_;
  int loadingScreenIdx_ = -1;
};

}  // namespace Orvane
