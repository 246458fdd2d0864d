/*
 * Fills the service's lists: English comes first, the order is the one NextLanguage follows, and
 * each other language falls back straight to English.
 */
#include "Orvane/Localization/LocalizationTemplate.h"

#include "Orvane/Localization/Localization.h"

namespace Orvane {

void BuildLocalization(GameObject& object) {
  using enum SystemLanguage;
  auto& localization = object.Add<Localization>();
  localization._languages = {English, Spanish, French, Italian, Portuguese, German, Russian, Indonesian};
  for (const SystemLanguage language : localization._languages) {
    if (language != English) localization._fallbackLanguages.push_back({language, English});
  }
}

}  // namespace Orvane
