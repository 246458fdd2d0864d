// An overlay that can hold the app back for an app-open ad. At launch it holds nothing back: the app stops and starts.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"

namespace Orvane {

class AppOpenAdLoading : public Component {
 public:
  Ref<GameObject> overlay;
  float m_maxTimeInSeconds = 2;
  Event<> m_StopApp, m_InitApp;

  void StopApp() { m_StopApp.Raise(); }
  void InitApp() { m_InitApp.Raise(); }
  void Show() { overlay->SetActive(true); }
  void Hide();

 protected:
  // Nothing in the app starts the wait or hears of a load: these stay for a scene that wants them. The wait shows
  // the overlay until an app-open ad has been shown and closed, or it is clear that none will be.
  Routine Wait();
  void OnAdLoaded();

  Ref<Task> m_waitForAppOpenAdCR;

 private:
  void OnCreate() override { overlay->SetActive(false); }
  void OnFirstFrame() override;
};

}  // namespace Orvane
