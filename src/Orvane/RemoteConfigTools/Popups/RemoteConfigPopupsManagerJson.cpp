// Reading the popups and their condition sets out of the JSON text.
#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonValue.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

namespace Orvane {
namespace {

PopupConditions ParseConditions(const JsonValue& entry) {
  PopupConditions conditions;
  entry["game_moment"].Into(conditions.game_moment);
  entry["session_count"].Into(conditions.session_count);
  entry["session_step"].Into(conditions.session_step);
  entry["time_minutes"].Into(conditions.time_minutes);
  entry["games_played"].Into(conditions.games_played);
  entry["games_step"].Into(conditions.games_step);
  return conditions;
}

}  // namespace

// Nothing unless the root is an object. Its fields are taken by name, so with no list of popups, or a null one, there
// are none; a list of another kind is no list. A popup with no name, or a set that is no object, is left out with a
// warning, and the others stand.
auto RemoteConfigPopupsManager::ParsePopups(const std::string& text) -> std::optional<std::vector<PopupConfigData>> {
  const JsonValue root = JsonValue::Parse(text);
  if (!root.IsObject()) return std::nullopt;
  const JsonValue list = root["popups"];
  if (list.IsMissing() || list.IsNull()) return std::vector<PopupConfigData>{};
  if (!list.IsArray()) return std::nullopt;

  std::vector<PopupConfigData> popups;
  for (const JsonValue& entry : list.Items()) {
    auto& popup = popups.emplace_back(PopupConfigData{entry["name"].Text()});
    for (const JsonValue& set : entry["anyConditions"].Items()) {
      if (set.IsObject()) popup.anyConditions.push_back(ParseConditions(set));
    }
    if (popup.name.empty() || entry["anyConditions"].Items().size() != popup.anyConditions.size()) {
      Log::Warning("[RemoteConfigPopUpsManager] WARNING: a popup entry is malformed: {}", entry.Dump());
    }
    if (popup.name.empty()) popups.pop_back();
  }
  return popups;
}

}  // namespace Orvane
