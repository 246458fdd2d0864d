/*
 * Describes the long-lived objects as templates, each a name and a function that adds components.
 * Builders wire components together with callbacks and look up earlier managers through
 * Instance(), so the order of the list is an order of dependence. Network and Advertising, for
 * example, both ask for the FirebaseManager that Analytics adds.
 */
#include "App/Managers.h"

#include "App/Advertising.h"
#include "Engine/Host/Application.h"
#include "Orvane/Ads/Core/SystemControlORV.h"
#include "Orvane/Audio/AudioManagerTemplate.h"
#include "Orvane/Debugger/DebuggerTemplate.h"
#include "Orvane/Events/FirebaseEventSender.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Orvane/Events/NetworkDisconnectionEventSender.h"
#include "Orvane/Events/OnANREventSender.h"
#include "Orvane/Events/OnLowMemoryEventSender.h"
#include "Orvane/Instancer/UniqueNamedObject.h"
#include "Orvane/Localization/LocalizationTemplate.h"
#include "Orvane/Popups/PopupTemplates.h"
#include "Orvane/Rate/RateNativo.h"
#include "Orvane/SceneLoader/DataSaver.h"
#include "Orvane/SceneLoader/SceneLoader.h"
#include "Orvane/Utility/Multitouch.h"
#include "Orvane/Utility/NetworkInitializationChecker.h"
#include "Orvane/Utility/NetworkManager.h"
#include "Orvane/Utility/NeverSleepPhone.h"
#include "Orvane/Utility/PersistentObject.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"
#include "_Game/Scripts/Menus/GameManagerTemplate.h"
#include "_Game/Scripts/Menus/Screens.h"
#include "_Game/Scripts/Menus/Window.h"

namespace {

using namespace Orvane;

constexpr float kNetworkCheckSeconds = 5;

// Wraps a builder so that the object gets its uniqueness and persistence components before its
// own. `build` is a plain function pointer, so a lambda given here cannot capture; what it needs
// it must look up when it runs, as the audio manager's does with the catalogue.
Template Persistent(std::string name, void (*build)(GameObject&)) {
  return {std::move(name), [build](GameObject& object) {
            object.Add<UniqueNamedObject>();
            object.Add<PersistentObject>();
            build(object);
          }};
}

void BuildDevice(GameObject& object) {
  object.Add<NeverSleepPhone>();
  // Two children play on one screen, so several fingers have to count at the same time.
  object.Add<Multitouch>()._multiTouchEnabled = true;
}

void BuildAnalytics(GameObject& object) {
  object.Add<FirebaseManager>();
  // This assignment replaces the whole list. Advertising appends its own sender later, which is
  // one reason it must be built after this object.
  object.Add<EventManager>().eventSenders = {object.Add<FirebaseEventSender>()};
  object.Add<OnLowMemoryEventSender>();
  object.Add<SystemControlORV>().OnANRDetected.Add(object.Add<OnANREventSender>(), &OnANREventSender::OnANRDetected);
}

void BuildSceneLoader(GameObject& object) {
  object.Add<SceneLoader>();
  object.Add<DataSaver>();
}

void BuildNetwork(GameObject& object) {
  auto& network = object.Add<NetworkManager>();
  network.checkSecondsFrequency = kNetworkCheckSeconds;
  // The receiver sits on the same object as the manager that calls it, so neither is left without
  // the other when the object goes.
  network.OnNetworkDisconnected.Add(object.Add<NetworkDisconnectionEventSender>(),
                                    &NetworkDisconnectionEventSender::OnConnectionLost);
  // Instance() is read while this object is being built, so Analytics has to stand before Network
  // in the list.
  object.Add<NetworkInitializationChecker>().networkSystems = {FirebaseManager::Instance()};
}

}  // namespace

// The debug setting is read when the list is made, so the Runtime that carries the settings must
// exist by then.
std::vector<Template> ManagerTemplates() {
  std::vector<Template> managers{
      Persistent("Device", BuildDevice),
      Persistent("Localization", BuildLocalization),
      Persistent("AudioManager", [](GameObject& object) { BuildAudioManager(object, Catalogue().Sounds()); }),
      Persistent("Analytics", BuildAnalytics),
      Persistent("Network", BuildNetwork),
      Persistent("Advertising", BuildAdvertising),
      Persistent("RateNativo", [](GameObject& object) { object.Add<RateNativo>(); }),
      Persistent("SceneLoader", BuildSceneLoader),
      Persistent("PopupManager", [](GameObject& object) { AddPopupManager(object, kVeil); }),
      Persistent("GameManager", BuildGameManager),
      // Its buttons click with the game manager's sound.
      Persistent("RemotePopups", BuildRemotePopups),
  };
  // First, so that the console has the others' lines.
  if (Application::Settings().debug) {
    managers.insert(managers.begin(), Persistent("Debugger", [](GameObject& object) { AddDebugger(object); }));
  }
  return managers;
}
