/*
 * Ties a window to the remote popups. Once these are read, it registers with the manager, keeps
 * the condition sets it gets back and listens to each moment they name. When such a moment is
 * raised and a set holds, the window is handed to the manager. Each opening of the window is then
 * reported with the moment that led to it.
 */
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopup.h"

#include <set>

#include "Engine/Core/Log.h"
#include "Orvane/Events/EventManager.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

namespace Orvane {

void RemoteConfigPopup::OnFirstFrame() {
  // Hooked up before the manager is looked for, and heard however the window is opened.
  _popup->OnOpen.Add(*this, &RemoteConfigPopup::SendEvent);
  auto* manager = RemoteConfigPopupsManager::Instance();
  if (!manager) return Log::Error("[RemoteConfigPopUp] ERROR: there is no RemoteConfigPopupsManager");
  if (manager->isPopUpInfoReady()) return GetRemoteConfigInfo();
  manager->OnPopupInfoReady.Add(*this, &RemoteConfigPopup::GetRemoteConfigInfo);
}

void RemoteConfigPopup::GetRemoteConfigInfo() {
  auto* manager = RemoteConfigPopupsManager::Instance();
  if (!manager) return;
  // Registered even when the popups could not be read: it then has no conditions, but can still be forced open.
  conditions = manager->ValidatePopup(*this);
  if (conditions) SubscribeToEvents();
}

void RemoteConfigPopup::SubscribeToEvents() {
  auto* manager = RemoteConfigPopupsManager::Instance();
  if (!manager || !conditions) return;
  // A set, so that two condition sets for the same moment make one subscription and not two.
  std::set<GameMoment> moments;
  for (const PopupConditions& set : *conditions) {
    const auto moment = GameMomentNamed(set.game_moment);
    if (!moment) {
      Log::Error("[RemoteConfigPopUp] ERROR: 'game_moment' not properly set. Read value: {}", set.game_moment);
      // A misspelt moment costs only its own condition set; the others still count.
      continue;
    }
    moments.insert(*moment);  // "none" and "Count" have no moment to listen to, and are left unheard
  }
  for (const GameMoment moment : moments) {
    manager->SubscribeToGameMoment(moment, *this, [this](GameMoment raised) { AddToShowListIfConditionsMet(raised); });
  }
}

void RemoteConfigPopup::UnsubscribeToEvents() {
  auto* manager = RemoteConfigPopupsManager::Instance();
  if (!manager) return;
  // Also ends a wait for the popups to be read, which would otherwise subscribe it again later.
  manager->OnPopupInfoReady.Remove(*this);
  for (int i = 0; i < kGameMomentCount; ++i) manager->UnsubscribeToGameMoment(static_cast<GameMoment>(i), *this);
}

void RemoteConfigPopup::AddToShowListIfConditionsMet(GameMoment moment) {
  auto* manager = RemoteConfigPopupsManager::Instance();
  // A window waiting in the queue counts as open too, so it is not offered a second time.
  if (!manager || !conditions || _popup->isOpen()) return;
  for (const PopupConditions& set : *conditions) {
    if (set.game_moment == NameOf(moment) && manager->CheckConditions(set)) return manager->AddToConditionMetSet(*this);
  }
}

void RemoteConfigPopup::SendEvent() {
  const auto* manager = RemoteConfigPopupsManager::Instance();
  const auto* events = EventManager::Instance();
  if (manager && manager->sendEvents() && events) {
    events->Send(RemoteConfigPopupsManager::EVENT_NAME,
                 {{RemoteConfigPopupsManager::POPUPID_PARAM_NAME, _popupName},
                  {RemoteConfigPopupsManager::MOMENT_PARAM_NAME, std::string(NameOf(_lastMoment))}});
  }
  // Reset even if nothing was sent, or a later opening without a moment would be reported under
  // this one.
  _lastMoment = GameMoment::none;
}

void RemoteConfigPopup::OnDestroy() {
  UnsubscribeToEvents();
  auto* manager = RemoteConfigPopupsManager::Instance();
  // It may never have been added, as with a rate prompt that was answered in an earlier run.
  if (manager && manager->IsAdded(*this)) manager->Remove(*this);
}

}  // namespace Orvane
