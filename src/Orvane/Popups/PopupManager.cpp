/*
 * Keeps a stack of open popups, of which just the top one takes fingers, and a queue of those held
 * back. Push sends a popup to one or the other; Pop takes the top away, uncovers what lay beneath
 * and then lets the first waiting popup in. The shared background is shown with the first popup,
 * hidden when the stack empties, and kept one sorting order below the top in between.
 */
#include "Orvane/Popups/PopupManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Orvane/Utility/PauseManager.h"

namespace Orvane {
namespace {

// A reference to a destroyed popup tests as false. Both lists are purged with this before their
// entries are dereferenced.
void DropDestroyed(std::vector<Ref<Popup>>& popups) {
  std::erase_if(popups, [](const auto& popup) { return !popup; });
}

}  // namespace

void PopupManager::OnCreate() {
  RegisterInstance();
  buttonBackground->onClick.Add(*this, &PopupManager::CloseTopPopupIfAble);
}

void PopupManager::OnEnable() { Scenes::OnLoaded().Add(*this, &PopupManager::RemoveNullPopups); }
void PopupManager::OnDisable() { Scenes::OnLoaded().Remove(*this); }

void PopupManager::OnFrame() {
  if (PauseManager::BackKeyPressed()) CloseTopPopupIfAble();
}

// When the top popup refuses, nothing closes: those beneath it are not tried.
void PopupManager::CloseTopPopupIfAble() {
  if (Popup* top = Top(); top && top->canCloseWithBackButton()) top->Close();
}

std::vector<std::string> PopupManager::OpenPopupNames() const {
  std::vector<std::string> names;
  for (const auto& popup : popupStack) {
    if (popup) names.push_back(popup->Object().name);
  }
  return names;
}

bool PopupManager::Push(Popup& popup) {
  // A negative priority never waits, and over an empty stack no popup does.
  if (!popupStack.empty() && popup.enqueuePriority() >= 0) {
    AddToQueue(popup);
    return false;
  }
  PlaceOnStack(popup);
  return true;
}

void PopupManager::PlaceOnStack(Popup& popup) {
  // Has to come before the push, after which Top() is the new popup.
  if (Popup* top = Top()) top->SetInteractuable(false);
  popupStack.push_back(popup);
  // TopOrder counts the stack, so it is read after the push. With a base of 1000 and a step of
  // 100, the second popup gets 1100 and the background moves from 999 to 1099.
  popup.SetCanvasOrder(TopOrder());
  popup.SetInteractuable(true);

  if (openPopupCount() == 1) {
    OpenBackgroundAnimation.Raise();
    Log::Info("[PopupManager.Push] Background opened");
  }
  popupBackgroundCanvas->Object().sortingOrder = TopOrder() - 1;
  popupBackgroundCanvas->takesFingers = true;
  Log::Info("[PopupManager.Push] {} order: {}; Background order: {}; stack count = {}", popup.Object().name, TopOrder(),
            BackgroundOrder(), openPopupCount());
}

bool PopupManager::Pop(Popup& popup) {
  popup.SetInteractuable(false);
  if (!IsOnTop(popup)) {
    Log::Warning("[PopupManager.Pop] WARNING: trying to remove popup not on top of stack");
    return false;
  }

  popupStack.pop_back();
  if (popupStack.empty()) {
    CloseBackgroundAnimation.Raise();
    Log::Info("[PopupManager.Pop] Background closed");
  } else {
    UncoverTop();
  }
  // One waiting popup comes in at each successful pop, even if others are still open; it then
  // covers the one just uncovered.
  AdvanceEnqueuePopups();
  Log::Info("[PopupManager.Pop] stack count = {}", openPopupCount());
  return true;
}

// One that was closed while covered leaves the stack before its listeners hear of it, as they may open another.
void PopupManager::UncoverTop() {
  popupBackgroundCanvas->Object().sortingOrder = TopOrder() - 1;
  Popup* top = Top();
  if (!top) return;
  top->SetInteractuable(true);
  // Pop calls back into here, so a run of covered popups that are all closing is cleared from the
  // top down.
  if (top->closing() && Pop(*top)) top->EndCloseActions();
}

bool PopupManager::IsWaiting(const Popup& popup) const {
  return std::ranges::find(popupsQueue, &popup, &Ref<Popup>::Get) != popupsQueue.end();
}

void PopupManager::AddToQueue(Popup& popup) {
  DropDestroyed(popupsQueue);
  const int priority = popup.enqueuePriority();
  const auto place =
      std::ranges::find_if(popupsQueue, [&](const auto& other) { return other->enqueuePriority() <= priority; });
  // With 5 and 2 waiting, a 3 goes in before the 2, while another 2 is dropped.
  if (place == popupsQueue.end() || (*place)->enqueuePriority() != priority) popupsQueue.insert(place, popup);
}

void PopupManager::AdvanceEnqueuePopups() {
  DropDestroyed(popupsQueue);
  if (popupsQueue.empty()) return;
  // Refers to the popup itself and not to the queue's entry, so it outlives the erase.
  Popup& next = *popupsQueue.front();
  popupsQueue.erase(popupsQueue.begin());
  PlaceOnStack(next);
  next.EndOpenActions();
}

// The survivors keep their sorting orders.
void PopupManager::RemoveNullPopups() {
  DropDestroyed(popupStack);
  DropDestroyed(popupsQueue);
  if (popupStack.empty()) {
    CloseBackgroundAnimation.Raise();
  } else {
    UncoverTop();
  }
  Log::Info("[PopupManager.RemoveNullPopupsOnStack] Background order: {}", BackgroundOrder());
}

}  // namespace Orvane
