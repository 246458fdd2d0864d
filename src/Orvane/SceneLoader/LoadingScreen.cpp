/*
 * Opens the screen, waits for the delay and then hands the scene name to the SceneLoader through a
 * stored function, which picks the plain load or the one after an interstitial. While enabled, it
 * follows the loader's progress with the image and the label. It closes when the loader reports a
 * loaded scene, or right after the hand-over if no load is under way.
 */
#include "Orvane/SceneLoader/LoadingScreen.h"

#include "Engine/Core/Log.h"
#include "Orvane/Localization/Localization.h"
#include "Orvane/SceneLoader/ProgressFormat.h"
#include "Orvane/SceneLoader/SceneLoader.h"

namespace Orvane {

void LoadingScreen::OnEnable() {
  if (!progressTextFormatKey.empty()) {
    // Translated here as well as on each change, since the language may have changed while the
    // screen was disabled and not listening.
    TranslateFormat();
    Localization::Instance()->OnChangeLanguage.Add(*this, &LoadingScreen::TranslateFormat);
  }
  auto& onProgress = SceneLoader::Instance()->OnSceneLoadProgress;
  if (progressImage) onProgress.Add(*this, &LoadingScreen::UpdateProgressImage);
  if (progressText) onProgress.Add(*this, &LoadingScreen::UpdateProgressText);
}

void LoadingScreen::OnDisable() {
  if (auto* localization = Localization::Instance()) localization->OnChangeLanguage.Remove(*this);
  if (auto* loader = SceneLoader::Instance()) {
    loader->OnSceneLoadProgress.Remove(*this);
    loader->OnSceneLoaded.Remove(*this);
  }
}

void LoadingScreen::TranslateFormat() { progressTextFormat = Localization::Instance()->GetText(progressTextFormatKey); }

void LoadingScreen::LoadScene(const std::string& sceneName) {
  Start(OpenAndLoad(sceneName, [](const auto& name) { SceneLoader::Instance()->LoadScene(name); }));
}

void LoadingScreen::LoadSceneAfterInterstitial(const std::string& sceneName) {
  Start(OpenAndLoad(sceneName, [](const auto& name) { SceneLoader::Instance()->LoadSceneAfterInterstitial(name); }));
}

Routine LoadingScreen::OpenAndLoad(std::string sceneName, LoaderFn loaderFn) {
  _sceneName = std::move(sceneName);
  _loaderFn = std::move(loaderFn);
  open_ = true;
  OnOpen.Raise();
  // Subscribed before the delay, so a scene that finishes loading during it closes the screen too.
  SceneLoader::Instance()->OnSceneLoaded.Add(*this, &LoadingScreen::CloseOnLoad);

  co_await Seconds(startLoadingDelay);
  InvokableLoadSceneFn();
}

void LoadingScreen::InvokableLoadSceneFn() {
  // An accepted load sets the loader's target before this call returns, so the test of IsLoading
  // below does not come too early.
  if (_loaderFn) _loaderFn(_sceneName);
  // After a refusal, no load may be coming to close the screen.
  if (!SceneLoader::Instance()->IsLoading()) CloseOnLoad();
}

void LoadingScreen::CloseOnLoad() {
  SceneLoader::Instance()->OnSceneLoaded.Remove(*this);
  // The flag gives one OnClose for each opening, however many paths lead here.
  if (std::exchange(open_, false)) OnClose.Raise();
}

void LoadingScreen::UpdateProgressText(float progress) {
  auto text = FormatProgress(progressTextFormat, PROGRESS_TEXT_MUL * progress);
  if (text) return progressText->SetText(std::move(*text));
  // The label keeps what it showed, and the log says why once for each format.
  if (std::exchange(unreadFormat_, progressTextFormat) != progressTextFormat) {
    Log::Error("[LoadingScreen] Cannot read the progress format '{}'", progressTextFormat);
  }
}

}  // namespace Orvane
