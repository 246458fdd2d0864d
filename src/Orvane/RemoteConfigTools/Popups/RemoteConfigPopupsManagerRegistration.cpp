// The popups that have registered by name, and whether any of them is still open.
#include "Engine/Core/Log.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopup.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

namespace Orvane {

std::optional<std::vector<PopupConditions>> RemoteConfigPopupsManager::ValidatePopup(RemoteConfigPopup& popup) {
  const std::string& name = popup.popupName();
  if (popupDic.contains(name)) {
    Log::Info("[RemoteConfigPopUpsManager] Trying to add duplicate popups. Name: {}", name);
    return std::nullopt;
  }
  // Registered before the lookup, so a popup without an entry can still be opened by
  // ForceOpenPopupWithId and counts when the end of the queue is tested.
  popupDic[name] = popup;
  popup.popup().OnClose.Add(*this, &RemoteConfigPopupsManager::OnRegisteredPopupClosed);

  if (popupConditionsContainer) {
    for (const PopupConfigData& entry : *popupConditionsContainer) {
      // The first entry of that name wins, and a later one is never reached.
      if (entry.name == name) return entry.anyConditions;
    }
  }
  Log::Info("[RemoteConfigPopUpsManager] PopUp with name {} not found in JSON", name);
  return std::nullopt;
}

bool RemoteConfigPopupsManager::IsAdded(const RemoteConfigPopup& popup) const {
  const auto found = popupDic.find(popup.popupName());
  // Compares the object as well as the name, since a popup refused as a duplicate shares its name
  // with the one that was added.
  return found != popupDic.end() && found->second.Get() == &popup;
}

void RemoteConfigPopupsManager::Remove(RemoteConfigPopup& popup) {
  popupDic.erase(popup.popupName());
  if (popup._popup) popup.popup().OnClose.Remove(*this);
}

bool RemoteConfigPopupsManager::IsPopupInJson(const std::string& name) const {
  return popupConditionsContainer &&
         std::ranges::any_of(*popupConditionsContainer, [&](const auto& entry) { return entry.name == name; });
}

void RemoteConfigPopupsManager::ForceOpenPopupWithId(const std::string& name) {
  const auto found = popupDic.find(name);
  if (found == popupDic.end() || !found->second) {
    return Log::Error("[RemoteConfigPopupsManager.ForceOpenPOpupWithId] Popup with id '{}' not found.", name);
  }
  Popup& popup = found->second->popup();
  if (popup.isOpen()) {
    return Log::Error("[RemoteConfigPopupsManager.ForceOpenPOpupWithId] Popup with id '{}' is already open.", name);
  }
  // Opens whatever the conditions say and, unlike InvokeGameMoment, records no moment on the
  // popup.
  popup.Open();
}

void RemoteConfigPopupsManager::OnRegisteredPopupClosed() {
  const bool anyOpen =
      std::ranges::any_of(popupDic, [](const auto& entry) { return entry.second && entry.second->popup().isOpen(); });
  // With two popups open, closing the first finds the second and raises nothing; closing the
  // second ends the queue. The event forgets its subscribers then, so each hand-off to an
  // interstitial has to subscribe again.
  if (!anyOpen) OnPopupQueueEnded.RaiseAndClear();
}

}  // namespace Orvane
