// Shows the text of a code on its object's label, in whichever language is current.
#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace Orvane {

class SetText : public Component {
 public:
  explicit SetText(std::string code = {}) : textCode(std::move(code)) {}

  std::string textCode;  // while empty, the label is left alone

  // Takes effect at once.
  void SetTextCode(std::string code);
  const std::string& GetTextCode() const { return textCode; }

  void CheckAndChangeText();

  // The two characters \n or \r, which is how a table writes a line break, become one.
  virtual void ApplyText(const std::string& text);

 private:
  void OnFirstFrame() override;
};

}  // namespace Orvane
