// Shows one set of objects when the remote popups name a popup, and another when they do not.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"

namespace Orvane {

class EnableObjectsIfRemotePopup : public Component {
 public:
  std::string remotePopupName;
  std::vector<Ref<GameObject>> toEnable;   // shown when it is named
  std::vector<Ref<GameObject>> toDisable;  // shown when it is not

  void OnPopupInfoReady();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
};

}  // namespace Orvane
