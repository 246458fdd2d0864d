// Decides when the remote popups open. It reads their condition sets from the remote configuration (or a bundled
// default), keeps the counts that the sets test (sessions, foreground time, finished games) and, at each moment of a
// run, opens the registered popup of highest priority whose conditions hold.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Orvane/RemoteConfigTools/Popups/PopupConditions.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane {

class RemoteConfigPopup;

class RemoteConfigPopupsManager : public Singleton<RemoteConfigPopupsManager> {
 public:
  static constexpr const char* PP_sessionCount = "F9u8w09oQntzBITU";
  static constexpr const char* PP_sessionTotalSeconds = "ftqjkn7Q5Xy9W4dy";
  static constexpr const char* PP_gamesPlayedCount = "yJtjCbD7d1VkOyZ9";
  static constexpr const char* EVENT_NAME = "remote_popup_shown";
  static constexpr const char* POPUPID_PARAM_NAME = "id";
  static constexpr const char* MOMENT_PARAM_NAME = "moment";

  struct PopupConfigData {
    std::string name;
    std::vector<PopupConditions> anyConditions;  // any one of them lets the popup open
  };

  std::string remoteKey = "popups";
  // A JSON text under assets/config/, read when the remote value is missing or empty.
  std::string _defaultJsonResourceName_android = "PopUp_Conditions_DEFAULT_android";

  // Scene values.
  bool manualAppStartMoment = false;  // then only AppStart records the start of a session
  std::string appStartTargetScene;    // arriving here starts the session; empty for the first scene of the build list
  std::string menuSceneName;          // arriving here is back_to_menu ...
  std::vector<std::string> ignoredSceneNames;  // ... unless it came from one of these
  bool enqueuePopups = false;                  // false opens only the first popup of a moment
  bool _sendEvents = true;

  // Each is raised once, and then forgets its subscribers.
  Event<> OnPopupInfoReady;   // after the attempt to read the popups, whether or not it succeeded
  Event<> OnPopupQueueEnded;  // when no registered popup is open or waiting any more
  // Called when the interstitial of a hand-off has gone. Each hand-off replaces its subscribers with its own callback.
  Event<> interstitialClosedCallback;

  int sessionCount() const { return _sessionCount; }
  double sessionTotalSeconds() const;
  float sessionTotalMinutes() const { return static_cast<float>(sessionTotalSeconds() / 60); }
  int gamesPlayedCount() const { return _gamesPlayedCount; }
  bool sendEvents() const { return _sendEvents; }
  bool isPopUpInfoReady() const { return _isPopUpInfoReady; }
  void SetPopUpInfoReady(bool ready) { _isPopUpInfoReady = ready; }
  const std::string& defaultJsonResource() const { return _defaultJsonResourceName_android; }

  // Registers the popup and returns its condition sets; nothing if its name is taken or has no entry.
  std::optional<std::vector<PopupConditions>> ValidatePopup(RemoteConfigPopup& popup);
  bool IsAdded(const RemoteConfigPopup& popup) const;
  void Remove(RemoteConfigPopup& popup);
  bool IsPopupRegistered(const std::string& name) const { return popupDic.contains(name); }
  bool IsPopupInJson(const std::string& name) const;
  void ForceOpenPopupWithId(const std::string& name);

  // A listener of one moment, dropped with its owner.
  using OnGameMomentCallback = std::function<void(GameMoment)>;
  void SubscribeToGameMoment(GameMoment moment, Component& owner, OnGameMomentCallback callback);
  void UnsubscribeToGameMoment(GameMoment moment, const Component& owner);
  bool CheckConditions(const PopupConditions& conditions) const;
  void AddToConditionMetSet(RemoteConfigPopup& popup);

  // Each returns how many popups were ready to open, before all but the first were dropped.
  int InvokeGameMoment(GameMoment moment);
  int GameFinished(int addCount = 1);
  int BackToMenu() { return InvokeGameMoment(GameMoment::back_to_menu); }
  // Opens what waits for before_ad, then shows the interstitial, then calls `callbackOnClose`. The callback runs
  // exactly once: at once when no ad will be shown, and also when the show fails.
  int BeforeInterstitial(std::function<void()> callbackOnClose);
  void AppStart();

  void SaveData();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override { SaveData(); }
  void OnAppFocus(bool hasFocus) override;

  // Nothing unless the root is an object with a list of popups.
  static std::optional<std::vector<PopupConfigData>> ParsePopups(const std::string& text);
  void LoadData();
  void Initialize();
  void AddSessionCount();
  void OnSceneChanged(const std::string& previous, const std::string& current);
  void OnRegisteredPopupClosed();
  Event<GameMoment>* MomentSlot(GameMoment moment);
  void ListenToInterstitial();
  void StopListeningToInterstitial();
  void ShowInterstitialOnQueueEnd();
  Routine AwaitInterstitialEnd();
  void StopListening();

  std::optional<std::vector<PopupConfigData>> popupConditionsContainer;
  bool _isPopUpInfoReady = false;
  std::map<std::string, Ref<RemoteConfigPopup>> popupDic;
  std::array<Event<GameMoment>, kGameMomentCount> OnMoment;
  std::vector<Ref<RemoteConfigPopup>> popupsConditionMet;  // highest priority first, one for each priority

  bool _showInterstitialOnClose = false;

  bool loadAttempted_ = false;
  bool initialized_ = false;
  std::string previousScene_;
  int _sessionCount = 0;
  bool _hasAddSessionCount = false;
  double _sessionTotalSeconds = 0;   // of the foreground spans that have ended
  double _sessionLastStartTime = 0;  // real time at which the open span began
  int _gamesPlayedCount = 0;
};

}  // namespace Orvane
