// Makes a button load a scene through the SceneLoader.
#pragma once

#include "Engine/UI/Button.h"

namespace Orvane {

class ButtonLoadScene : public Component {
 public:
  Ref<Button> button;
  bool showInterstitial = false;
  int selectLoadingScreen = -1;  // below 0 for none
  std::string sceneName;

  void LoadScene();

 private:
  void OnFirstFrame() override { button->onClick.Add(*this, &ButtonLoadScene::LoadScene); }
};

}  // namespace Orvane
