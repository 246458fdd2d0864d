// Stacks the open popups over one shared background, queues those that wait their turn, and answers the back key.
#pragma once

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Orvane/Popups/Popup.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane {

class PopupManager : public Singleton<PopupManager> {
 public:
  int baseCanvasOrder = 1000;
  int stepCanvasOrder = 100;
  Ref<Canvas> popupBackgroundCanvas;  // kept just behind the top popup
  Ref<Button> buttonBackground;
  Event<> OpenBackgroundAnimation, CloseBackgroundAnimation;

  int openPopupCount() const { return static_cast<int>(popupStack.size()); }
  int enqueuedPopupCount() const { return static_cast<int>(popupsQueue.size()); }
  std::vector<std::string> OpenPopupNames() const;  // bottom first

  // False if the popup must wait instead.
  bool Push(Popup& popup);
  // False if the popup is not the top one.
  bool Pop(Popup& popup);
  bool IsOnTop(const Popup& popup) const { return Top() == &popup; }
  void CloseTopPopupIfAble();

  bool IsWaiting(const Popup& popup) const;
  bool RemoveFromQueue(Popup& popup) { return std::erase(popupsQueue, Ref<Popup>(popup)) > 0; }

  static void SetOpenAnimatorBoolToTrue(Animator& animator) { animator.SetBool("open", true); }
  static void SetOpenAnimatorBoolToFalse(Animator& animator) { animator.SetBool("open", false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  Popup* Top() const { return popupStack.empty() ? nullptr : popupStack.back().Get(); }
  int TopOrder() const { return baseCanvasOrder + stepCanvasOrder * (openPopupCount() - 1); }
  int BackgroundOrder() const { return popupBackgroundCanvas->Object().sortingOrder.value_or(0); }

  void PlaceOnStack(Popup& popup);
  void UncoverTop();
  void AddToQueue(Popup& popup);
  void AdvanceEnqueuePopups();
  void RemoveNullPopups();

  std::vector<Ref<Popup>> popupStack;   // bottom first
  std::vector<Ref<Popup>> popupsQueue;  // highest priority first, one popup for each priority
};

}  // namespace Orvane
