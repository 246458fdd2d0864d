/*
 * Lays out the menu buttons twice: from the defaults on the first frame, then from the remote
 * value once Firebase is ready. Both passes go through SetButtons, which finds buttons by object
 * name. The listener is dropped as soon as it is heard, or on disabling.
 */
#include "Orvane/RemoteConfigTools/LockedButtons/MenuButtonsManager.h"

#include <optional>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonValue.h"
#include "Orvane/Events/FirebaseManager.h"

namespace Orvane {
namespace {

using Layout = std::vector<MenuButtonsManager::MenuButtonSettings>;

// No text at all is an empty layout, which changes nothing.
std::optional<Layout> ParseLayout(const std::string& text) {
  const auto list = JsonValue::Parse(text);
  if (!list.IsArray() && !list.IsNull() && !text.empty()) return std::nullopt;

  Layout layout;
  for (const JsonValue& entry : list.Items()) {
    // One bad entry rejects the whole list, so a layout is never applied in part.
    if (!entry.IsObject()) return std::nullopt;
    layout.push_back({entry["id"].Text(), entry["hidden"].Bool()});
  }
  return layout;
}

}  // namespace

void MenuButtonsManager::OnFirstFrame() {
  SetButtons(_defaultSettings);
  auto* firebase = FirebaseManager::Instance();
  if (!firebase) return;
  // Already initialized means the event may have passed, so the handler is called directly.
  if (firebase->IsInitialized()) return OnFirebaseInitialized();
  firebase->OnInitializationPass.Add(*this, &MenuButtonsManager::OnFirebaseInitialized);
}

void MenuButtonsManager::StopListening() {
  if (auto* firebase = FirebaseManager::Instance()) firebase->OnInitializationPass.Remove(*this);
}

void MenuButtonsManager::OnFirebaseInitialized() {
  StopListening();
  const auto* firebase = FirebaseManager::Instance();
  const auto layout = firebase ? ParseLayout(firebase->GetValue(_settingsRemoteKey)) : std::nullopt;
  if (!layout) Log::Info("[MenuButtonsManager] Failed retrieving RemoteConfig info. Loading dedault data.");
  // The defaults come back for a rejected layout or a missing manager, but not for an empty one,
  // which leaves the buttons as they are.
  SetButtons(layout.value_or(_defaultSettings));
}

void MenuButtonsManager::SetButtons(const Layout& layout) {
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (GameObject* button = FindButton(layout[i].id)) {
      button->SetActive(!layout[i].hidden);
      // An id without a button still uses up its index: for a, x, b with no x, b is sent to 2.
      button->SetSiblingIndex(i);
    }
  }
}

GameObject* MenuButtonsManager::FindButton(const std::string& id) const {
  for (const auto& button : _menuButtons) {
    if (button && button->Object().name == id) return &button->Object();
  }
  return nullptr;
}

}  // namespace Orvane
