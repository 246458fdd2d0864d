// Its life: the start of a session, the reading of the popups once Firebase is ready, and the scene changes.
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/Events/FirebaseManager.h"

namespace Orvane {

// Restores the saved counts and starts following scenes. Scene changes are tracked from here on
// but acted on only after Initialize.
void RemoteConfigPopupsManager::OnCreate() {
  RegisterInstance();
  _gamesPlayedCount = Preferences::GetInt(PP_gamesPlayedCount);
  _sessionCount = Preferences::GetInt(PP_sessionCount);
  _sessionTotalSeconds = Preferences::GetFloat(PP_sessionTotalSeconds);
  _sessionLastStartTime = Time::RealNow();
  // With no scene named, the first one in the list stands for the start of the app.
  if (appStartTargetScene.empty()) appStartTargetScene = Scenes::NameAt(0);
  previousScene_ = Scenes::ActiveName();
  Scenes::OnLoaded().Add(*this, [this] {
    const std::string current = Scenes::ActiveName();
    // Updated before the check below, so that the first change acted on already has the right
    // previous scene.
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
  StopListeningToInterstitial();
}

void RemoteConfigPopupsManager::LoadData() {
  if (auto* firebase = FirebaseManager::Instance()) firebase->OnInitializationPass.Remove(*this);
  // The popups are read once at most; further calls end here, whether or not the first one
  // succeeded.
  if (std::exchange(loadAttempted_, true)) return;

  std::string text = FirebaseManager::Instance()->GetValue(remoteKey);
  if (text.empty()) {
    Log::Info("[RemoteConfigPopUpsManager] {} couldn't be loaded. Loading DEFAULT json.", remoteKey);
    // The bundled file stands in only for an empty remote value. A remote text that can't be
    // parsed does not fall back to it.
    text = Assets::Read("config/" + defaultJsonResource() + ".json").value_or("");
    if (text.empty()) Log::Error("[RemoteConfigPopUpsManager] ERROR: {} not found.", defaultJsonResource());
  }
  popupConditionsContainer = ParsePopups(text);
  _isPopUpInfoReady = popupConditionsContainer.has_value();
  if (!_isPopUpInfoReady) Log::Error("[RemoteConfigPopUpsManager] ERROR: JSON can't be read.");

  // Raised after a failed reading too, so that waiting popups still register. It has to precede
  // Initialize, which may raise start_app at once: popups subscribe to their moments during this
  // event and would miss it.
  OnPopupInfoReady.RaiseAndClear();
  Initialize();
}

void RemoteConfigPopupsManager::Initialize() {
  Log::Info("[RemoteConfigPopupsManager.Initialize]");
  initialized_ = true;
  // If the start scene is not the active one yet, the session is counted in OnSceneChanged when it
  // loads.
  if (!manualAppStartMoment && Scenes::ActiveName() == appStartTargetScene) AddSessionCount();
  ListenToInterstitial();
}

void RemoteConfigPopupsManager::OnSceneChanged(const std::string& previous, const std::string& current) {
  Log::Info("[RemoteConfigPopupsManager.OnSceneChanged] prev = {}; current = {}", previous, current);
  // Ends here even if the start scene is also the menu, so this load raises start_app and not a
  // return to the menu.
  if (!manualAppStartMoment && !_hasAddSessionCount && current == appStartTargetScene) return AddSessionCount();
  // Coming to the menu from an ignored scene does not count as a return.
  if (std::ranges::count(ignoredSceneNames, previous) > 0) return;
  if (current == menuSceneName) BackToMenu();
}

void RemoteConfigPopupsManager::AppStart() {
  // Does nothing outside the start scene, or once this run's session has been counted.
  if (!_hasAddSessionCount && Scenes::ActiveName() == appStartTargetScene) AddSessionCount();
}

void RemoteConfigPopupsManager::AddSessionCount() {
  // One session for each life of this object, however many paths lead here.
  if (std::exchange(_hasAddSessionCount, true)) return;
  // Raised before the moment, so listeners to start_app find this session included: a saved 2
  // reads as 3. At the largest integer it stays put instead of wrapping.
  _sessionCount = SaturatingAdd(Preferences::GetInt(PP_sessionCount), 1);
  InvokeGameMoment(GameMoment::start_app);
}

}  // namespace Orvane
