#include "Orvane/Localization/SetText.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Graphics/Label.h"
#include "Orvane/Localization/Localization.h"

namespace Orvane {
namespace {

std::string WithLineBreaks(std::string text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '\\' || (text[i + 1] != 'n' && text[i + 1] != 'r')) continue;
    text.erase(i, 1);
    text[i] = text[i] == 'n' ? '\n' : '\r';
  }
  return text;
}

}  // namespace

void SetText::OnFirstFrame() {
  CheckAndChangeText();
  if (auto* localization = Localization::Instance()) {
    localization->OnChangeLanguage.Add(*this, &SetText::CheckAndChangeText);
  }
}

void SetText::SetTextCode(std::string code) {
  textCode = std::move(code);
  CheckAndChangeText();
}

// A scene may set a code before the bootstrapper has made the service; the first frame catches up.
void SetText::CheckAndChangeText() {
  const Localization* localization = Localization::Instance();
  if (localization && !textCode.empty()) ApplyText(localization->GetText(textCode));
}

// The label is looked up here, so that a window can be given its texts before it is first shown.
void SetText::ApplyText(const std::string& text) {
  if (auto* label = Object().Get<Label>()) label->SetText(WithLineBreaks(text));
}

}  // namespace Orvane
