// Lays out the store screen and fills it: a banner for the featured game, and all the others in rows of three.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Orvane/CrossPromo/Utilities.h"

namespace Orvane::CrossPromo {

class CrossPromoStoreManager : public Component {
 public:
  static constexpr float kCellProportion = 1.3f;  // height over width

  Ref<GameObject> m_gridGO;     // the scrolling content, as wide as its view, with a VerticalLayout
  float m_headerSize = 0.1f;    // of the safe area's height
  float m_gridMargin = 0.025f;  // of its width
  Ref<GameObject> m_SafeAreaRT, m_homeButtonRT, m_headerRT, m_kaveloLogoRT, m_bodyRT, m_scrollAreaRT;
  Ref<Label> m_moreGamesText;
  Template featuredTemplate;  // carries a CrossPromoStoreFeatured
  Template gameBoxTemplate;   // carries a CrossPromoStoreGameBox

  Utilities::LanguageCode Language() const { return m_language; }

  // To the scene whose store button was enabled last.
  void ClickBackButton() const;
  // To the maker's page in the app store.
  void ClickMoreGames() const;

 private:
  void OnFirstFrame() override;

  void SetCanvas();
  void SetHeader();
  void SetGridSizes();
  Routine UpdateCanvasAndGridSizes(float duringSeconds);
  void SetMoreGamesText() { m_moreGamesText->SetText(Utilities::MoreGamesLocalization(m_language)); }

  void CreateGrid();
  void CreateFeatured();
  GameObject& CreateRow();

  float m_totalWidth = 0, m_gameBoxSpacing = 0;
  Vec2 m_cellSize{}, m_featuredSize{};
  Utilities::LanguageCode m_language = Utilities::LanguageCode::EN;
};

}  // namespace Orvane::CrossPromo
