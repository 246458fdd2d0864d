/*
 * Switches two lists of objects in opposite ways, at once if the remote popups have been read by
 * the first frame, or else when the manager reports on them.
 */
#include "Orvane/RemoteConfigTools/Popups/EnableObjectsIfRemotePopup.h"

#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

namespace Orvane {

void EnableObjectsIfRemotePopup::OnFirstFrame() {
  auto* manager = RemoteConfigPopupsManager::Instance();
  if (!manager) return;
  if (manager->isPopUpInfoReady()) return OnPopupInfoReady();
  manager->OnPopupInfoReady.Add(*this, &EnableObjectsIfRemotePopup::OnPopupInfoReady);
}

void EnableObjectsIfRemotePopup::OnPopupInfoReady() {
  auto* manager = RemoteConfigPopupsManager::Instance();
  if (!manager) return;
  // Does nothing when called straight from OnFirstFrame, which adds no listener in that case.
  manager->OnPopupInfoReady.Remove(*this);
  const bool named = manager->IsPopupInJson(remotePopupName);
  for (const auto& object : toDisable) {
    if (object) object->SetActive(!named);
  }
  // Runs last, so an object in both lists ends up as this one says.
  for (const auto& object : toEnable) {
    if (object) object->SetActive(named);
  }
}

void EnableObjectsIfRemotePopup::OnDestroy() {
  if (auto* manager = RemoteConfigPopupsManager::Instance()) manager->OnPopupInfoReady.Remove(*this);
}

}  // namespace Orvane
