// Hides and reorders the menu's game buttons: by a built-in layout at once, and by the remote one when it is ready.
#pragma once

#include <string>
#include <vector>

#include "Orvane/RemoteConfigTools/LockedButtons/MenuLockedButton.h"

namespace Orvane {

class MenuButtonsManager : public Component {
 public:
  struct MenuButtonSettings {
    std::string id;  // the name of a button's object
    bool hidden = false;
  };

  std::vector<Ref<MenuLockedButton>> _menuButtons;
  std::string _settingsRemoteKey = "games_settings";
  std::vector<MenuButtonSettings> _defaultSettings;

  // Each entry's index becomes its button's place among its siblings. Buttons that no entry names only make room.
  void SetButtons(const std::vector<MenuButtonSettings>& layout);
  void OnFirebaseInitialized();

 private:
  void OnFirstFrame() override;
  void OnDisable() override { StopListening(); }
  void StopListening();
  GameObject* FindButton(const std::string& id) const;
};

}  // namespace Orvane
