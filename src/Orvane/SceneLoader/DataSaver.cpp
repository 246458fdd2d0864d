/*
 * Turns a pause, the component's destruction and a change of scene into one shared event on which
 * others write their preferences; only the first two also flush them.
 */
#include "Orvane/SceneLoader/DataSaver.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/SceneLoader/SceneLoader.h"

namespace Orvane {

Event<>& DataSaver::OnSavePlayerPrefs() {
  struct SaveEvent : Event<> {};
  return PerRun<SaveEvent>();
}

void DataSaver::OnCreate() {
  SceneLoader::Instance()->OnSceneChange.Add(*this, [](const auto&, const auto&) { OnSavePlayerPrefs().Raise(); });
}

void DataSaver::OnAppPause(bool paused) {
  if (paused) Save();
}

void DataSaver::Save() {
  OnSavePlayerPrefs().Raise();
  Preferences::Save();
  Log::Info("PlayerPrefs Save");
}

}  // namespace Orvane
