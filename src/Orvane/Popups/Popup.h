// What makes a window modal. A window holds one of these and calls its Open and Close; PopupManager does the stacking.
#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/UI/Canvas.h"

namespace Orvane {

class Popup : public Component {
 public:
  bool _canCloseWithBackButton = true;  // and with a tap on the background
  int _enqueuePriority = -1;            // from 0 up it waits its turn while another is open, the highest first
  std::string _screenName;
  Ref<Canvas> _canvas;  // its own, which takes fingers only while it is on top

  Event<> OnOpenAnimation, OnCloseAnimation;  // what shows and hides the window
  Event<> OnOpen, OnClose;                    // right after those

  // It stays closed if it has to wait and another of its priority is waiting already.
  void Open();
  // One that lies under another finishes closing when it surfaces. One that waits just leaves the queue.
  void Close();

  bool isOpen() const { return _isOpen; }  // also while it waits
  bool closing() const { return _closing; }
  bool canCloseWithBackButton() const { return _canCloseWithBackButton; }
  int enqueuePriority() const { return _enqueuePriority; }
  const std::string& screenName() const { return _screenName; }
  bool IsOnTop() const;

  void SetCanCloseWithBackButton(bool can) { _canCloseWithBackButton = can; }
  void SetCanvasOrder(int order) { _canvas->Object().sortingOrder = order; }
  void SetInteractuable(bool interactable) { _canvas->takesFingers = interactable; }
  void RemoveOnOpenActions() { OnOpen.Clear(); }
  void RemoveOnCloseActions() { OnClose.Clear(); }

  void EndOpenActions();
  void EndCloseActions();

  // The app reports no screen views.
  void SendScreenViewEvent() const {}

 protected:
  virtual void OpenAnimation() { OnOpenAnimation.Raise(); }
  virtual void CloseAnimation() { OnCloseAnimation.Raise(); }

 private:
  bool _isOpen = false;
  bool _closing = false;
};

}  // namespace Orvane
