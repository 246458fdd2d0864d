// A strip with the icons of the catalogue's first games, as many as fit. One of them dances to catch the eye.
#pragma once

#include "Orvane/CrossPromo/CrossPromoBarGameBox.h"

namespace Orvane::CrossPromo {

class CrossPromoBar : public Component {
 public:
  Utilities::BannerGameClickAction m_redirectTo = Utilities::BannerGameClickAction::STORE;
  Utilities::Orientation m_orientation = Utilities::Orientation::HORIZONTAL;
  float m_gameBoxSizeRatio = 0.75f;   // an icon's side, of the bar's thickness
  float m_gameBoxSpaceRatio = 0.01f;  // a gap, of the bar's length
  Ref<GameObject> m_gridGO;           // as long as the bar, with a GridLayout that keeps that size
  Ref<GameObject> m_loadingGO;        // shown until there is a catalogue
  Template gameBoxTemplate;           // carries a CrossPromoBarGameBox

 private:
  void OnEnable() override { Initialize(); }
  void OnDisable() override;

  void Initialize();
  void SetItemsTransforms();
  void SetBar();
  void SetLoadingSpriteSize();
  void SetGridSizes();
  void InitAssetHandler();
  void LoadGamesInfo_UL();
  Routine CR_ShowItems();
  void DrawAttention();
  bool Horizontal() const { return m_orientation == Utilities::Orientation::HORIZONTAL; }

  std::optional<int> m_maxGameBoxAmount;  // worked out once
  std::vector<Ref<CrossPromoBarGameBox>> m_gameBoxList;
};

}  // namespace Orvane::CrossPromo
