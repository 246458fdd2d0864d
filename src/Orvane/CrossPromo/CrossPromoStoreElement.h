// The base of the store's banner and cells: a picture and a title on the game's colour, covered until they have loaded.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/UI/Button.h"
#include "Orvane/CrossPromo/CrossPromoGameBox.h"

namespace Orvane::CrossPromo {

class CrossPromoStoreElement : public CrossPromoGameBox {
 public:
  Ref<Image> m_background;
  Ref<Label> m_gameNameText;
  Ref<Image> m_fadeImg;  // the cover
  Ref<Button> button;    // not interactable until the cover has gone

  void Initialize(int index, Utilities::LanguageCode systemLanguage);
  void LoadData();
  virtual void Show() { Start(CR_FadeIn(kFadeSeconds)); }

  // Opens the game's link, marked with the way by which the store was entered.
  void Click() const;

 private:
  // Ends in Show, whether the picture loads or not.
  virtual void LoadPicture() = 0;
  // How much of the height, from the bottom, is the title's.
  virtual float NameShare() const = 0;

  void OnEnable() override { m_fadeImg->Object().SetActive(true); }
  Routine SetNameAreaSize();
  void ResizeGameNameBox() { Utilities::SetAnchor(m_gameNameText->Object(), {{0, 0}, {1, NameShare()}}); }
  Routine CR_FadeIn(float duration);

  Utilities::LanguageCode m_systemLanguage = Utilities::LanguageCode::EN;
};

}  // namespace Orvane::CrossPromo
