// The base of whatever shows one game of the catalogue: an icon of the bar, or a cell or the banner of the store.
#pragma once

#include "Engine/Graphics/Image.h"
#include "Orvane/CrossPromo/CrossPromoInfoLoader.h"

namespace Orvane::CrossPromo {

class CrossPromoGameBox : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  Ref<Image> m_gameIcon;

  int Index() const { return m_index; }  // in the loader's list
  bool HasIcon() const { return m_hasIcon; }

  // These two never end.
  Routine CR_ZoomAnimation(float maxScaleVariation);
  Routine CR_RotateAnimation(float maxAngle);

 protected:
  static CrossPromoInfoLoader& Loader() { return *CrossPromoInfoLoader::Instance(); }
  const CrossPromoGameInfo& Game() const { return Loader().m_gameInfoList.at(m_index); }
  void SetGame(int index);

  // `loaded` is called for the default icon too.
  void LoadIcon(std::function<void()> loaded = {});

  // Cycles through the icon's frames, if it has several.
  void AnimateIcon();

  // Calls `show` in every frame with a share that rises from 0, and ends when it would reach 1.
  static Routine Fade(float duration, std::function<void(float)> show);

 private:
  void LoadFrame(std::size_t frame, std::function<void()> failed, std::function<void()> loaded);
  Routine CR_IconAnimation(std::size_t frameAmount);

  int m_index = 0;
  bool m_hasIcon = true;
};

}  // namespace Orvane::CrossPromo
