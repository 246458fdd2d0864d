// Flushes the preferences when the app is left or quits, after giving others a last chance to write theirs.
// The scene loader must exist before it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Orvane {

class DataSaver : public Component {
 public:
  // Raised before each flush, and when the scene loader starts a change.
  static Event<>& OnSavePlayerPrefs();

 private:
  void OnCreate() override;
  void OnAppPause(bool paused) override;
  // Its object is persistent, and so lasts until the app quits.
  void OnDestroy() override { Save(); }

  static void Save();
};

}  // namespace Orvane
