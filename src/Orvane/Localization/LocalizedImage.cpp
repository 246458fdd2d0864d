/*
 * Applies the language on the first frame and again at each change, taking the first entry that
 * matches; the Localization service must exist by then.
 */
#include "Orvane/Localization/LocalizedImage.h"

#include <algorithm>

#include "Orvane/Localization/Localization.h"

namespace Orvane {

void LocalizedImage::OnFirstFrame() {
  OnChangeLanguage();
  Localization::Instance()->OnChangeLanguage.Add(*this, &LocalizedImage::OnChangeLanguage);
}

void LocalizedImage::OnChangeLanguage() {
  const auto entry = std::ranges::find(localizations, Localization::Instance()->language(), &LanguageImage::language);
  if (image && entry != localizations.end()) image->sprite = entry->sprite;
}

}  // namespace Orvane
