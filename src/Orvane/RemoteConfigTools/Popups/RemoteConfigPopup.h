// Makes a modal window remote-driven: it registers the window under its name, takes the window's condition sets from
// the remote popups, offers the window at the moments that those sets name, and reports each opening to analytics.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Orvane/Popups/Popup.h"
#include "Orvane/RemoteConfigTools/Popups/PopupConditions.h"

namespace Orvane {

class RemoteConfigPopup : public Component {
 public:
  Ref<Popup> _popup;
  std::string _popupName;  // its key in the remote popups
  int _priority = 0;       // the higher opens first

  Popup& popup() const { return *_popup; }
  const std::string& popupName() const { return _popupName; }
  int priority() const { return _priority; }

  void GetRemoteConfigInfo();
  void SubscribeToEvents();
  void UnsubscribeToEvents();
  // Called at each moment that a set names; the first set of that moment that holds offers the window.
  void AddToShowListIfConditionsMet(GameMoment moment);
  void SendEvent();
  void SetLastMoment(GameMoment moment) { _lastMoment = moment; }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  GameMoment _lastMoment = GameMoment::none;  // the moment that opened it, until the event is sent
  std::optional<std::vector<PopupConditions>> conditions;
};

}  // namespace Orvane
