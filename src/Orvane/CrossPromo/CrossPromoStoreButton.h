// The "More Games" button: greyed until there is a catalogue, and then the way into the store.
#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"

namespace Orvane::CrossPromo {

class CrossPromoStoreButton : public Component {
 public:
  Ref<GameObject> m_logoGO, m_loadingGO;  // one or the other shows
  Ref<Image> m_cloudsIMG;
  Ref<Label> m_moreGamesText;

  void ClickOfferwallButton() const;

 private:
  void OnEnable() override { Initialize(); }
  void OnFirstFrame() override;
  void OnDisable() override;

  void Initialize();
  void SetButton(bool enabled);
  void EnableButton() { SetButton(true); }
  void SetMoreGamesText();

  bool m_clickable = false;
};

}  // namespace Orvane::CrossPromo
