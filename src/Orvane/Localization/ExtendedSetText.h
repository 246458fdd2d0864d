// A SetText that puts fixed text before and after the translation.
#pragma once

#include "Orvane/Localization/SetText.h"

namespace Orvane {

class ExtendedSetText : public SetText {
 public:
  using SetText::SetText;

  std::string _prefixText;
  std::string _suffixText;

  void ApplyText(const std::string& text) override { SetText::ApplyText(_prefixText + text + _suffixText); }
};

}  // namespace Orvane
