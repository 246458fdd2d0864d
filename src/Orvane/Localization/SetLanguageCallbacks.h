// The language operations, for buttons to be wired to.
#pragma once

#include "Orvane/Localization/Localization.h"

namespace Orvane {

class SetLanguageCallbacks : public Component {
 public:
  void PrevLanguage() { Localization::Instance()->OffsetLanguage(-1); }
  void NextLanguage() { Localization::Instance()->OffsetLanguage(1); }
  void SetLanguage(SystemLanguage language) { Localization::Instance()->SetLanguage(language); }
};

}  // namespace Orvane
