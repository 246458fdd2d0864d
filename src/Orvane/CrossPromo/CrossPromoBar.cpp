/*
 * Sizes the strip on each enabling, waits for the catalogue behind a loading sprite, then makes
 * one box per game and lets the boxes fade in. Their number is limited first by the room along the
 * strip and then by the games meant for it. Disabling cancels the wait and destroys the boxes but
 * keeps that number, so the next enabling builds them anew.
 */
#include "Orvane/CrossPromo/CrossPromoBar.h"

#include "Engine/Core/Random.h"
#include "Engine/UI/GridLayout.h"

namespace Orvane::CrossPromo {
namespace {

// An exact fit does not count.
int ComputeMaxGameBoxAmount(float length, float side, float gap) {
  // A length of 1000 with side 75 and gap 10 gives 1010 / 85 = 11.9, so 11 boxes; at 925, which 11
  // would fill exactly, it gives 10.
  return side + gap > 0 ? std::max(static_cast<int>(std::ceil((length + gap) / (side + gap))) - 1, 0) : 0;
}

}  // namespace

void CrossPromoBar::Initialize() {
  SetItemsTransforms();
  m_loadingGO->SetActive(true);
  CrossPromoInfoLoader::WhenReady(*this, [this] { InitAssetHandler(); });
}

void CrossPromoBar::OnDisable() {
  // The wait for the catalogue may be a routine still or a handler of the event already, so both
  // are cancelled.
  StopRoutines();
  CrossPromoInfoLoader::OnRawDataRetrieved().Remove(*this);
  for (const auto& box : std::exchange(m_gameBoxList, {})) {
    if (box) box->Object().Destroy();
  }
}

void CrossPromoBar::SetItemsTransforms() {
  SetBar();
  SetLoadingSpriteSize();
  SetGridSizes();
}

void CrossPromoBar::SetBar() {
  const Anchor& placed = Object().GetPlace().anchor;
  if (Horizontal()) Utilities::SetAnchor(Object(), {{0, placed.min.y}, {1, placed.max.y}});
}

void CrossPromoBar::SetLoadingSpriteSize() {
  Utilities::SetAnchor(*m_loadingGO, Horizontal() ? Anchor{{0, 0.25f}, {1, 0.75f}} : Anchor{{0.25f, 0}, {0.75f, 1}});
}

void CrossPromoBar::SetGridSizes() {
  const int along = Horizontal() ? 0 : 1;
  const float thickness = Object().GetPlace().size[1 - along], length = m_gridGO->Size()[along];
  GridDef& grid = m_gridGO->Get<GridLayout>()->def;
  grid.columns = Horizontal() ? 0 : 1;
  grid.cell = Vec2(m_gameBoxSizeRatio * thickness);
  grid.spacing = Vec2(m_gameBoxSpaceRatio * length);
  if (!m_maxGameBoxAmount) m_maxGameBoxAmount = ComputeMaxGameBoxAmount(length, grid.cell.x, grid.spacing.x);
}

void CrossPromoBar::InitAssetHandler() {
  m_maxGameBoxAmount = std::min(*m_maxGameBoxAmount, CrossPromoInfoLoader::Instance()->BarGamesAmount());
  LoadGamesInfo_UL();
  Start(CR_ShowItems());
}

void CrossPromoBar::LoadGamesInfo_UL() {
  for (int index = 0; index < *m_maxGameBoxAmount; ++index) {
    auto* box = m_gridGO->Instantiate(gameBoxTemplate).Get<CrossPromoBarGameBox>();
    m_gameBoxList.push_back(box->Initialize(index, m_redirectTo));
  }
}

Routine CrossPromoBar::CR_ShowItems() {
  co_await EndOfFrame();
  m_loadingGO->SetActive(false);
  for (const auto& box : m_gameBoxList) box->Show();
  DrawAttention();
}

void CrossPromoBar::DrawAttention() {
  auto candidates = m_gameBoxList;
  // A box whose icon has failed to load by now is left out of the draw.
  std::erase_if(candidates, [](const auto& box) { return !box->HasIcon(); });
  if (!candidates.empty()) Random::Looks().Pick(candidates)->DrowAttention();
}

}  // namespace Orvane::CrossPromo
