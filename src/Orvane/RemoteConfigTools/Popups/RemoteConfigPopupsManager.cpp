#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/JsonValue.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopup.h"

namespace Orvane {
namespace {

using Popups = std::vector<RemoteConfigPopupsManager::PopupConfigData>;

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

// Nothing unless the root is an object with a list of popups. A popup with no name, or a set that is no object, is
// left out with a warning, and the others stand.
std::optional<Popups> ParsePopupsJson(const std::string& text) {
  const JsonValue root = JsonValue::Parse(text);
  if (!root.IsObject() || !root["popups"].IsArray()) return std::nullopt;

  Popups popups;
  for (const JsonValue& entry : root["popups"].Items()) {
    auto& popup = popups.emplace_back(RemoteConfigPopupsManager::PopupConfigData{entry["name"].Text()});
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

}  // namespace

void RemoteConfigPopupsManager::OnCreate() {
  RegisterInstance();
  _gamesPlayedCount = Preferences::GetInt(PP_gamesPlayedCount);
  _sessionCount = Preferences::GetInt(PP_sessionCount);
  _sessionTotalSeconds = Preferences::GetFloat(PP_sessionTotalSeconds);
  _sessionLastStartTime = Time::RealNow();
  if (appStartTargetScene.empty()) appStartTargetScene = Scenes::NameAt(0);
  previousScene_ = Scenes::ActiveName();
  Scenes::OnLoaded().Add(*this, [this] {
    const std::string current = Scenes::ActiveName();
    const std::string previous = std::exchange(previousScene_, current);
    if (initialized_) OnSceneChanged(previous, current);
  });
}

void RemoteConfigPopupsManager::OnFirstFrame() {
  auto* firebase = FirebaseManager::Instance();
  if (!firebase) return Log::Error("[RemoteConfigPopUpsManager] ERROR: there is no FirebaseManager");
  if (firebase->IsInitialized()) return LoadData();
  firebase->OnInitializationPass.Add(*this, &RemoteConfigPopupsManager::LoadData);
}

void RemoteConfigPopupsManager::OnDisable() { StopListening(); }

void RemoteConfigPopupsManager::StopListening() {
  Scenes::OnLoaded().Remove(*this);
  if (auto* firebase = FirebaseManager::Instance()) firebase->OnInitializationPass.Remove(*this);
  if (auto* ads = AdsManager::Instance()) ads->interstitial().OnClosed.Remove(*this);
}

void RemoteConfigPopupsManager::LoadData() {
  if (auto* firebase = FirebaseManager::Instance()) firebase->OnInitializationPass.Remove(*this);
  if (std::exchange(loadAttempted_, true)) return;

  std::string text = FirebaseManager::Instance()->GetValue(remoteKey);
  if (text.empty()) {
    Log::Info("[RemoteConfigPopUpsManager] {} couldn't be loaded. Loading DEFAULT json.", remoteKey);
    text = Assets::Read("config/" + defaultJsonResource() + ".json").value_or("");
    if (text.empty()) Log::Error("[RemoteConfigPopUpsManager] ERROR: {} not found.", defaultJsonResource());
  }
  popupConditionsContainer = ParsePopupsJson(text);
  _isPopUpInfoReady = popupConditionsContainer.has_value();
  if (!_isPopUpInfoReady) Log::Error("[RemoteConfigPopUpsManager] ERROR: JSON can't be read.");

  OnPopupInfoReady.RaiseAndClear();
  Initialize();
}

void RemoteConfigPopupsManager::Initialize() {
  Log::Info("[RemoteConfigPopupsManager.Initialize]");
  initialized_ = true;
  if (!manualAppStartMoment && Scenes::ActiveName() == appStartTargetScene) AddSessionCount();
  if (auto* ads = AdsManager::Instance()) {
    ads->interstitial().OnClosed.Add(*this, [this] { InvokeGameMoment(GameMoment::after_ad); });
  }
}

void RemoteConfigPopupsManager::OnSceneChanged(const std::string& previous, const std::string& current) {
  Log::Info("[RemoteConfigPopupsManager.OnSceneChanged] prev = {}; current = {}", previous, current);
  if (!manualAppStartMoment && !_hasAddSessionCount && current == appStartTargetScene) return AddSessionCount();
  if (std::ranges::count(ignoredSceneNames, previous) > 0) return;
  if (current == menuSceneName) BackToMenu();
}

void RemoteConfigPopupsManager::AppStart() {
  if (!_hasAddSessionCount && Scenes::ActiveName() == appStartTargetScene) AddSessionCount();
}

void RemoteConfigPopupsManager::AddSessionCount() {
  if (std::exchange(_hasAddSessionCount, true)) return;
  _sessionCount = Preferences::GetInt(PP_sessionCount) + 1;
  InvokeGameMoment(GameMoment::start_app);
}

// Counters and foreground time.

double RemoteConfigPopupsManager::sessionTotalSeconds() const {
  return _sessionTotalSeconds + (Time::RealNow() - _sessionLastStartTime);
}

void RemoteConfigPopupsManager::OnAppFocus(bool hasFocus) {
  if (hasFocus) {
    _sessionLastStartTime = Time::RealNow();
  } else {
    SaveData();
  }
}

void RemoteConfigPopupsManager::SaveData() {
  const double now = Time::RealNow();
  _sessionTotalSeconds += now - std::exchange(_sessionLastStartTime, now);
  Preferences::SetFloat(PP_sessionTotalSeconds, static_cast<float>(_sessionTotalSeconds));
  Preferences::SetInt(PP_sessionCount, _sessionCount);
  Preferences::SetInt(PP_gamesPlayedCount, _gamesPlayedCount);
  Preferences::Save();
}

int RemoteConfigPopupsManager::GameFinished(int addCount) {
  _gamesPlayedCount += addCount;
  return InvokeGameMoment(GameMoment::game_finish);
}

// Moments.

bool RemoteConfigPopupsManager::CheckConditions(const PopupConditions& conditions) const {
  return ConditionsHold(conditions, {_sessionCount, sessionTotalSeconds() / 60, _gamesPlayedCount});
}

void RemoteConfigPopupsManager::SubscribeToGameMoment(GameMoment moment, RemoteConfigPopup& popup) {
  const int index = static_cast<int>(moment);
  if (index < 0 || index >= kGameMomentCount) return;
  OnMoment[index].Add(popup, &RemoteConfigPopup::AddToShowListIfConditionsMet);
}

void RemoteConfigPopupsManager::UnsubscribeToGameMoment(GameMoment moment, RemoteConfigPopup& popup) {
  const int index = static_cast<int>(moment);
  if (index >= 0 && index < kGameMomentCount) OnMoment[index].Remove(popup);
}

// Like a set ordered by priority: a popup whose priority is there already is not added.
void RemoteConfigPopupsManager::AddToConditionMetSet(RemoteConfigPopup& popup) {
  const auto place = std::ranges::find_if(
      popupsConditionMet, [&](const Ref<RemoteConfigPopup>& other) { return other->priority() <= popup.priority(); });
  if (place != popupsConditionMet.end() && (*place)->priority() == popup.priority()) return;
  popupsConditionMet.insert(place, popup);
}

int RemoteConfigPopupsManager::InvokeGameMoment(GameMoment moment) {
  const int index = static_cast<int>(moment);
  if (index < 0 || index >= kGameMomentCount) return 0;
  OnMoment[index].Raise(moment);

  auto ready = std::exchange(popupsConditionMet, {});
  std::erase_if(ready, [](const auto& popup) { return !popup; });
  const int count = static_cast<int>(ready.size());
  if (!enqueuePopups && count > 1) ready.resize(1);
  for (const auto& popup : ready) {
    popup->SetLastMoment(moment);
    popup->popup().Open();
  }
  return count;
}

// The hand-off to the interstitial.

int RemoteConfigPopupsManager::BeforeInterstitial(std::function<void()> callbackOnClose) {
  const auto* ads = AdsManager::Instance();
  if (!ads || !ads->WillInterstitialBeShown()) {
    if (callbackOnClose) callbackOnClose();
    return 0;
  }
  _showInterstitialOnClose = true;
  interstitialClosedCallback = std::move(callbackOnClose);
  OnPopupQueueEnded.Remove(*this);
  OnPopupQueueEnded.Add(*this, &RemoteConfigPopupsManager::ShowInterstitialOnQueueEnd);
  const int opened = InvokeGameMoment(GameMoment::before_ad);
  // With nothing to wait for, the ad comes straight away rather than at some later end of a queue.
  if (opened == 0) ShowInterstitialOnQueueEnd();
  return opened;
}

void RemoteConfigPopupsManager::ShowInterstitialOnQueueEnd() {
  if (!std::exchange(_showInterstitialOnClose, false)) return;
  OnPopupQueueEnded.Remove(*this);
  if (auto* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
  Start(AwaitInterstitialEnd());
}

// Not OnClosed, which a show that fails never raises: the callback must run either way.
Routine RemoteConfigPopupsManager::AwaitInterstitialEnd() {
  co_await Until([] {
    auto* ads = AdsManager::Instance();
    return !ads || !ads->interstitial().showing;
  });
  // It stays, until the next hand-off replaces it; a copy runs, in case it starts that hand-off itself.
  if (auto callback = interstitialClosedCallback) callback();
}

// Registration.

std::optional<std::vector<PopupConditions>> RemoteConfigPopupsManager::ValidatePopup(RemoteConfigPopup& popup) {
  const std::string& name = popup.popupName();
  if (popupDic.contains(name)) {
    Log::Info("[RemoteConfigPopUpsManager] Trying to add duplicate popups. Name: {}", name);
    return std::nullopt;
  }
  popupDic[name] = popup;
  popup.popup().OnClose.Add(*this, &RemoteConfigPopupsManager::OnRegisteredPopupClosed);

  if (popupConditionsContainer) {
    for (const PopupConfigData& entry : *popupConditionsContainer) {
      if (entry.name == name) return entry.anyConditions;
    }
  }
  Log::Info("[RemoteConfigPopUpsManager] PopUp with name {} not found in JSON", name);
  return std::nullopt;
}

bool RemoteConfigPopupsManager::IsAdded(const RemoteConfigPopup& popup) const {
  const auto found = popupDic.find(popup.popupName());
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
  popup.Open();
}

void RemoteConfigPopupsManager::OnRegisteredPopupClosed() {
  const bool anyOpen =
      std::ranges::any_of(popupDic, [](const auto& entry) { return entry.second && entry.second->popup().isOpen(); });
  if (!anyOpen) OnPopupQueueEnded.RaiseAndClear();
}

}  // namespace Orvane
