/*
 * Lays out the store's page and fills it with an optional banner and rows of game cells. The first
 * frame picks the language, fits the canvas and works out the sizes before it waits for the
 * catalogue, whose arrival runs CreateGrid. After a forced turn of the screen the layout is
 * measured again every frame for a while. The way in, the featured game and the original
 * orientation all come from the loader, which outlives the scene.
 */
#include "Orvane/CrossPromo/CrossPromoStoreManager.h"

#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/VerticalLayout.h"
#include "Orvane/CrossPromo/CrossPromoStoreFeatured.h"
#include "Orvane/CrossPromo/CrossPromoStoreGameBox.h"
#include "Orvane/Events/EventManager.h"

namespace Orvane::CrossPromo {
namespace {

constexpr int kColumns = 3;
constexpr float kWidestContent = 1000;
constexpr float kSpacingShare = 0.05f;  // of the content's width
constexpr float kBottomPadding = 400;
constexpr float kFeaturedHeadroom = 1.2f;  // for the title
constexpr float kTurningSeconds = 5;       // a screen that was told to turn takes a while

CrossPromoInfoLoader* Loader() { return CrossPromoInfoLoader::Instance(); }
bool OrientationChanged() { return Loader() && Loader()->OrientationChanged(); }

}  // namespace

void CrossPromoStoreManager::OnFirstFrame() {
  m_language = CrossPromoInfoLoader::DisplayLanguage();
  SetCanvas();
  SetGridSizes();
  if (OrientationChanged()) Start(UpdateCanvasAndGridSizes(kTurningSeconds));
  SetMoreGamesText();
  // Comes last because CreateGrid may run at once, and it needs the language and the sizes set
  // above.
  CrossPromoInfoLoader::WhenReady(*this, [this] { CreateGrid(); });
}

void CrossPromoStoreManager::SetCanvas() {
  SetHeader();
  Utilities::SetAnchor(*m_bodyRT, {m_bodyRT->GetPlace().anchor.min, {1, 1 - m_headerSize}});

  const float width = m_SafeAreaRT->Size().x;
  // With a grid margin of 0.05, a width of 1600 would leave 1440, over the limit, so each side
  // gets 600 / 2 / 1600 = 0.1875 and the content is 1000 wide. A width of 800 leaves 720 and keeps
  // 0.05. The vertical margin is the same share of the width, 40 pixels here, turned into a share
  // of the body's height.
  const bool capped = OrientationChanged() || width * (1 - 2 * m_gridMargin) > kWidestContent;
  const Vec2 margin{capped ? std::max(0.f, (width - kWidestContent) / 2 / width) : m_gridMargin,
                    width * m_gridMargin / m_bodyRT->Size().y};
  Utilities::SetAnchor(*m_scrollAreaRT, {margin, 1.f - margin});
}

// The logo keeps the home button's distance from both edges.
void CrossPromoStoreManager::SetHeader() {
  Anchor header = m_headerRT->GetPlace().anchor;
  header.min.y = 1 - m_headerSize;
  Utilities::SetAnchor(*m_headerRT, header);

  Place logo = m_kaveloLogoRT->GetPlace();
  logo.size = {m_SafeAreaRT->Size().x - 2 * (m_homeButtonRT->Size().x + m_homeButtonRT->At().x), 0};
  logo.at.y = 0;
  m_kaveloLogoRT->SetPlace(logo);
}

void CrossPromoStoreManager::SetGridSizes() {
  m_totalWidth = m_gridGO->Size().x;
  m_gameBoxSpacing = kSpacingShare * m_totalWidth;
  // Three columns have four gaps, the outer ones included: a width of 1000 gives gaps of 50 and
  // cells (1000 - 200) / 3 = 266.7 wide.
  m_cellSize = Vec2{1, kCellProportion} * ((m_totalWidth - (kColumns + 1) * m_gameBoxSpacing) / kColumns);
  m_featuredSize =
      Vec2{1, Utilities::_featuredImageAspectRatio * kFeaturedHeadroom} * (m_totalWidth - 2 * m_gameBoxSpacing);

  auto& layout = *m_gridGO->Get<VerticalLayout>();
  const float padding = std::trunc(m_gameBoxSpacing);
  layout.padding = {padding, padding, padding, kBottomPadding};
  layout.spacing = m_gameBoxSpacing;
}

Routine CrossPromoStoreManager::UpdateCanvasAndGridSizes(float duringSeconds) {
  for (const double end = Time::Now() + duringSeconds; Time::Now() < end;) {
    co_await EndOfFrame();
    SetCanvas();
    SetGridSizes();
  }
}

void CrossPromoStoreManager::CreateGrid() {
  const bool hasBanner = !Loader()->FeaturedGamesIndexes().empty();
  if (hasBanner) CreateFeatured();

  GameObject* row = nullptr;
  for (int index = 0; index < Loader()->TotalGamesAmount(); ++index) {
    // CreateFeatured has already replaced an index below 0, so the banner's game is not repeated.
    // Without a banner no game is skipped.
    if (hasBanner && index == Loader()->m_featuredIndex) continue;
    // Seven cells make rows of 3, 3 and 1.
    if (!row || row->Children().size() == kColumns) row = &CreateRow();
    GameObject& cell = row->Instantiate(gameBoxTemplate);
    cell.SetSize(m_cellSize);
    cell.Get<CrossPromoStoreGameBox>()->Initialize(index, m_language);
  }
}

void CrossPromoStoreManager::CreateFeatured() {
  CrossPromoInfoLoader& loader = *Loader();
  if (loader.m_featuredIndex < 0) loader.m_featuredIndex = loader.FeaturedGamesIndexes().front();
  CrossPromoGameInfo& game = loader.m_gameInfoList.at(loader.m_featuredIndex);
  // The exchange stands first so that the flag is cleared even when the game has no URL yet. With
  // the flag down, a game featured before keeps the URL it was given.
  if (std::exchange(loader.m_languageJustChanged, false) || !game.m_isFeaturedReady) {
    game.m_featuredSpriteURL = loader.GetFeaturedURL(loader.m_featuredIndex, m_language);
    game.m_isFeaturedReady = true;
  }

  GameObject& banner = m_gridGO->Instantiate(featuredTemplate);
  banner.SetSize(m_featuredSize);
  banner.Get<CrossPromoStoreFeatured>()->Initialize(loader.m_featuredIndex, m_language);
}

GameObject& CrossPromoStoreManager::CreateRow() {
  GameObject& row = m_gridGO->AddChild("Row", {.size = {m_totalWidth, m_cellSize.y}});
  row.Add<GridLayout>(
      GridDef{.cell = m_cellSize, .spacing = Vec2(m_gameBoxSpacing), .columns = kColumns, .align = Vec2{0.5f, 1}});
  return row;
}

void CrossPromoStoreManager::ClickBackButton() const {
  // Undoes the turn made by GoToStoreScene, before the scene is left.
  if (OrientationChanged()) Device::Current().orientation = Loader()->BaseOrientation();
  // The name was saved by the store button when it was enabled.
  Scenes::Load(Preferences::GetString(Utilities::_PP_backSceneKey));
}

void CrossPromoStoreManager::ClickMoreGames() const {
  // The store's address comes with the catalogue, so until that is there a click does nothing.
  if (!Loader() || !Loader()->IsRawDataRetrieved()) return;
  if (const auto* events = EventManager::Instance()) events->Send("MoreGamesClick", "From", Loader()->StoreOrigin());
  Application::OpenUrl(Loader()->GetStoreURL());
}

}  // namespace Orvane::CrossPromo
