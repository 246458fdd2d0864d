/*
 * Keeps the button greyed until the catalogue is there, then lets a click open the store. Each
 * enabling starts the wait afresh and notes the active scene as the one to come back to. The
 * caption follows both the loader's language and the localization service's.
 */
#include "Orvane/CrossPromo/CrossPromoStoreButton.h"

#include "Engine/Core/Scenes.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/CrossPromo/CrossPromoInfoLoader.h"
#include "Orvane/Localization/Localization.h"

namespace Orvane::CrossPromo {
namespace {
constexpr float kGreyedAlpha = 0.5f;
}

void CrossPromoStoreButton::Initialize() {
  // Has to come before WhenReady, which may enable the button at once; afterwards it would grey it
  // again.
  SetButton(false);
  CrossPromoInfoLoader::WhenReady(*this, [this] { EnableButton(); });
  SetMoreGamesText();
  Preferences::SetString(Utilities::_PP_backSceneKey, Scenes::ActiveName());
  Preferences::Save();
  CrossPromoInfoLoader::OnLanguageChanged().Add(*this, &CrossPromoStoreButton::SetMoreGamesText);
}

// The language service may have been created after this button was enabled.
void CrossPromoStoreButton::OnFirstFrame() {
  if (auto* localization = Localization::Instance()) {
    localization->OnChangeLanguage.Add(*this, &CrossPromoStoreButton::SetMoreGamesText);
    // The caption set on enabling may have used a fallback language, as the service might not have
    // existed then.
    SetMoreGamesText();
  }
}

void CrossPromoStoreButton::OnDisable() {
  // Covers a wait that is still a routine; the removal from OnRawDataRetrieved covers one that has
  // reached the event.
  StopRoutines();
  CrossPromoInfoLoader::OnLanguageChanged().Remove(*this);
  CrossPromoInfoLoader::OnRawDataRetrieved().Remove(*this);
}

void CrossPromoStoreButton::SetButton(bool enabled) {
  m_cloudsIMG->color = kWhite.WithAlpha(enabled ? 1 : kGreyedAlpha);
  m_logoGO->SetActive(enabled);
  m_loadingGO->SetActive(!enabled);
  m_clickable = enabled;
}

void CrossPromoStoreButton::SetMoreGamesText() {
  m_moreGamesText->SetText(Utilities::MoreGamesLocalization(CrossPromoInfoLoader::DisplayLanguage()));
}

void CrossPromoStoreButton::ClickOfferwallButton() const {
  if (!m_clickable) return;
  if (auto* loader = CrossPromoInfoLoader::Instance()) {
    loader->GoToStoreScene(-1, std::nullopt);
  } else {
    Scenes::Load(Utilities::_DefaultCrossPromoStoreSceneName);
  }
}

}  // namespace Orvane::CrossPromo
