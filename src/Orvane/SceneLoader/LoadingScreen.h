// Covers a change of scene by the SceneLoader, and shows its progress. The scene wires what opening and closing do.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"

namespace Orvane {

// Its own object stays active; OnOpen and OnClose show and hide what lies below it.
class LoadingScreen : public Component {
 public:
  static constexpr float PROGRESS_TEXT_MUL = 100;

  Ref<Image> progressImage;  // either may be empty
  Ref<Label> progressText;
  std::string progressTextFormat;     // one argument, the percentage as a float: "{0:0} %"
  std::string progressTextFormatKey;  // if set, the text code of the format
  float startLoadingDelay = 0;        // game time
  Event<> OnOpen, OnClose;

  void LoadScene(const std::string& sceneName);
  void LoadSceneAfterInterstitial(const std::string& sceneName);

  void UpdateProgressImage(float progress) { progressImage->fillAmount = progress; }
  void UpdateProgressText(float progress);
  void CloseOnLoad();
  void InvokableLoadSceneFn();

 private:
  using LoaderFn = std::function<void(const std::string&)>;

  void OnEnable() override;
  void OnDisable() override;
  void TranslateFormat();
  Routine OpenAndLoad(std::string sceneName, LoaderFn loaderFn);

  LoaderFn _loaderFn;
  std::string _sceneName;
  bool open_ = false;
  std::string unreadFormat_;  // the last format that could not be read
};

}  // namespace Orvane
