// Swaps an image's picture with the language. For a language that has none, the image stays as it is.
#pragma once

#include <vector>

#include "Engine/Graphics/Image.h"
#include "Orvane/Localization/SystemLanguage.h"

namespace Orvane {

class LocalizedImage : public Component {
 public:
  struct LanguageImage {
    SystemLanguage language;
    Sprite sprite;
  };

  Ref<Image> image;
  std::vector<LanguageImage> localizations;

  void OnChangeLanguage();

 private:
  void OnFirstFrame() override;
};

}  // namespace Orvane
