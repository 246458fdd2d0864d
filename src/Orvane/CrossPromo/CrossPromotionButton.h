// The base of a button that shows one promoted app's picture and opens its link, both from remote configuration.
#pragma once

#include <optional>
#include <string>

#include "Engine/Graphics/Image.h"
#include "Engine/UI/Button.h"

namespace Orvane {

class CrossPromotionButton : public Component {
 public:
  Ref<Button> button;
  Ref<Image> image;

  // These hold until a promoted picture has loaded, so a tap always leads to the app that is shown.
  Sprite default_sprite;
  std::string default_android_link;

  const std::string& default_link() const { return default_android_link; }

  virtual void OpenLink();

 protected:
  struct Promotion {
    std::string link, img_url;
  };

  virtual std::optional<Promotion> GetRemoteConfigInfo() = 0;
  static std::string RemoteText(const std::string& key);

 private:
  void OnFirstFrame() override;
  void Init();
  void DownloadImageCached(std::string_view promotedLink, std::string_view img_url);

  std::string link;
};

}  // namespace Orvane
