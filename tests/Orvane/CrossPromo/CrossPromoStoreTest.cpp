/*
 * Opens the store scene from a host scene and checks its shelves, sizes, links, events and screen
 * orientation. BuildStore and BuildHost make by hand the objects the components refer to. A test
 * launches with its games, calls ShowHost, which registers both scenes and loads the host, and
 * then in most cases Enter, which goes to the store through the loader; the loader and the
 * recorder outlive the change of scene.
 */
#include "Engine/Core/Time.h"
#include "Engine/UI/VerticalLayout.h"
#include "Orvane/CrossPromo/CrossPromoStoreButton.h"
#include "Orvane/CrossPromo/CrossPromoStoreFeatured.h"
#include "Orvane/CrossPromo/CrossPromoStoreGameBox.h"
#include "Orvane/CrossPromo/CrossPromoStoreManager.h"
#include "Orvane/CrossPromo/CrossPromoTest.h"
#include "Orvane/Localization/Localization.h"

namespace Orvane::CrossPromo {
namespace {

using testing::ElementsAre;

// Makes a banner or a cell with the same parts. The button starts out not answering, so a test
// that sees it answer knows the store has switched it on.
template <class Element>
void BuildElement(GameObject& object) {
  auto& element = object.Add<Element>();
  element.button = object.Add<Button>();
  element.button->interactable = false;
  element.m_gameIcon = AddFill(object, kWhite);
  element.m_background = AddFill(object, kWhite);
  element.m_fadeImg = AddFill(object, kWhite);
  element.m_gameNameText = AddLabel(object, "", {}, {});
}

void BuildStore(GameObject& root, float width) {
  auto& store = root.Add<CrossPromoStoreManager>();
  GameObject& safe = root.AddChild("Safe", {.size = {width, 2000}});
  store.m_SafeAreaRT = safe;
  store.m_headerRT = safe.AddChild("Header", kFillParent);
  store.m_homeButtonRT = store.m_headerRT->AddChild("Home");
  store.m_kaveloLogoRT = store.m_headerRT->AddChild("Logo");
  store.m_moreGamesText = AddLabel(safe, "", {}, {});
  store.m_bodyRT = safe.AddChild("Body", kFillParent);
  store.m_scrollAreaRT = store.m_bodyRT->AddChild("Scroll");
  store.m_gridGO = store.m_scrollAreaRT->AddChild("Content", {.anchor = Anchors::kTopEdge});
  store.m_gridGO->Add<VerticalLayout>();
  store.featuredTemplate = {"Banner", BuildElement<CrossPromoStoreFeatured>};
  store.gameBoxTemplate = {"Cell", BuildElement<CrossPromoStoreGameBox>};
}

void BuildHost(GameObject& root) {
  auto& button = root.Add<CrossPromoStoreButton>();
  button.m_logoGO = root.AddChild("Logo");
  button.m_loadingGO = root.AddChild("Loading");
  button.m_cloudsIMG = AddFill(root, kWhite);
  button.m_moreGamesText = AddLabel(root, "", {}, {});
}

struct Store : CrossPromoTest {
  static constexpr const char* kFeatured = R"("Featured": [["EN", "asset:art/fx/dot.svg"]])";

  CrossPromoStoreButton& ShowHost(float storeWidth = 2400) {
    Scenes::Register({"Host", BuildHost});
    // The width is captured by value because the builder runs later, when the store is opened and
    // ShowHost has returned.
    Scenes::Register({"ORV_CrossPromoStore", [storeWidth](GameObject& root) { BuildStore(root, storeWidth); }});
    Scenes::Load("Host");
    RunFrames(2);
    return *Scenes::Find<CrossPromoStoreButton>();
  }

  // The defaults stand for coming by the store button; coming from the bar passes the game's index
  // and name. The 0.6 s let the catalogue arrive first.
  CrossPromoStoreManager& Enter(int featured = -1, std::optional<std::string> barGame = {}) {
    RunSeconds(0.6);
    CrossPromoInfoLoader::Instance()->GoToStoreScene(featured, barGame);
    RunFrames(3);
    return *Scenes::Find<CrossPromoStoreManager>();
  }

  // The banner's title, then those of each row.
  static std::vector<std::string> Shelves(const CrossPromoStoreManager& store) {
    std::vector<std::string> shelves;
    for (const auto& shelf : store.m_gridGO->Children()) {
      shelves.emplace_back();
      for (const Label* title : shelf->GetAll<Label>()) shelves.back() += title->Text();
    }
    return shelves;
  }

  static std::vector<CrossPromoStoreElement*> Elements() { return Scenes::FindAll<CrossPromoStoreElement>(); }
};

TEST_F(Store, TheButtonWaitsForTheCatalogueAndSpeaksThePlayersLanguage) {
  settings.locale = "pt_BR";
  LaunchWithGames({Game("A", 0)});
  auto& localization = recorder->Object().Add<Localization>();
  localization._languages = {SystemLanguage::Spanish, SystemLanguage::Japanese};
  auto& button = ShowHost();
  localization.SetLanguage(SystemLanguage::Spanish);
  EXPECT_EQ(button.m_moreGamesText->Text(), "Más Juegos");
  // Japanese is no catalogue language, so the caption falls back on the device's Portuguese.
  localization.SetLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(button.m_moreGamesText->Text(), "Mais Jogos");

  EXPECT_FLOAT_EQ(button.m_cloudsIMG->color.a, 0.5f) << "greyed until the catalogue is there";
  // This tap comes too early and isn't kept for later: the host is still active after the
  // catalogue has arrived.
  button.ClickOfferwallButton();
  RunSeconds(0.6);
  ASSERT_EQ(Scenes::ActiveName(), "Host");
  EXPECT_FALSE(button.m_loadingGO->Active());
  EXPECT_FLOAT_EQ(button.m_cloudsIMG->color.a, 1);
  button.ClickOfferwallButton();
  RunFrames();
  EXPECT_EQ(Scenes::ActiveName(), "ORV_CrossPromoStore");
}

TEST_F(Store, TheWayInChoosesTheBannerAndMarksLinksAndEvents) {
  LaunchWithGames({Game("A", 0), Game("B", 0, kFeatured), Game("C", 0), Game("D", 0, kFeatured), Game("E", 0)});
  ShowHost();
  const auto& byButton = Enter();
  EXPECT_THAT(Shelves(byButton), ElementsAre("B", "ACD", "E"));
  Elements().at(1)->Click();
  byButton.ClickMoreGames();

  // C has no featured picture, yet as the game chosen on the bar it takes the banner, with the
  // default picture. Its link then carries the bar's campaign and the game's name, where the way
  // by the button carries the store's and StoreButton.
  const auto& byBar = Enter(2, "C");
  EXPECT_THAT(Shelves(byBar), ElementsAre("C", "ABD", "E"));
  EXPECT_EQ(Elements().at(0)->m_gameIcon->sprite, Utilities::GetDefaultFeatured());
  Elements().at(0)->Click();
  byBar.ClickMoreGames();

  EXPECT_THAT(opened,
              ElementsAre("https://example.org/?id=A&pcn=CP_STR.R%26F&pscn=StoreButton", "https://example.org/maker",
                          "https://example.org/?id=C&pcn=CP_BNR.R%26F&pscn=C", "https://example.org/maker"));
  EXPECT_THAT(recorder->events, ElementsAre("MoreGamesClick From=StoreButton", "MoreGamesClick From=C"));
}

TEST_F(Store, WithNoFeaturableGameAllGetCellsOnContentOfLimitedWidth) {
  LaunchWithGames({Game("A", 0), Game("B", 0), Game("C", 0), Game("D", 0), Game("E", 0)});
  ShowHost();
  // No game here has a Featured member, so the request for C gets no banner.
  const auto& store = Enter(2, "C");
  EXPECT_THAT(Shelves(store), ElementsAre("ABC", "DE"));
  // The safe area is 2400 wide, but the content is held at 1000. Gaps are 5% of that, 50, and a
  // cell is (1000 - 4 * 50) / 3 = 266.7 wide and 1.3 times as high, 346.7; 400 remain below the
  // last row.
  EXPECT_NEAR(store.m_gridGO->Size().x, 1000, 0.01);
  EXPECT_NEAR(store.m_gridGO->Size().y, 50 + 346.7 + 50 + 346.7 + 400, 1.1);
  // The first cell's centre lies at -500 + 50 + 133.3. The second row has two cells and is
  // centred, so its last lies half a cell and half a gap to the right, 133.3 + 25.
  EXPECT_NEAR(Elements().at(0)->Object().Position().x, -316.7, 0.1);
  EXPECT_NEAR(Elements().at(4)->Object().Position().x, 158.3, 0.1);
}

// On content 900 wide: gaps of 45, cells of 240 by 312 with the title under a square icon, and a banner of 810 by
// 474.609375 with the title in its bottom fifth.
TEST_F(Store, TheBannerAndTheCellsTakeTheirShareOfTheWidth) {
  LaunchWithGames({Game("A", 0, kFeatured), Game("B", 0)});
  Device::Current().orientation = ScreenOrientation::LandscapeLeft;
  ShowHost(900);
  Enter();
  const auto sizes = [](const CrossPromoStoreElement& element) {
    return std::pair{element.Object().Size(), element.m_gameNameText->Object().Size().y};
  };
  const auto [banner, bannerTitle] = sizes(*Elements().at(0));
  const auto [cell, cellTitle] = sizes(*Elements().at(1));
  // The banner leaves a gap on both sides, 900 - 2 * 45, and three cells share 900 - 4 * 45 = 720.
  EXPECT_NEAR(banner.x, 810, 0.01);
  EXPECT_NEAR(banner.y, 474.609375, 0.01);
  EXPECT_NEAR(bannerTitle, 0.2f * banner.y, 0.01);
  EXPECT_NEAR(cell.x, 240, 0.01);
  EXPECT_NEAR(cell.y, 312, 0.01);
  EXPECT_NEAR(cellTitle, 312 - 240, 0.01);
}

TEST_F(Store, GamesWithMissingOrMistypedFieldsStopNothing) {
  LaunchWithGames({R"({"Featured": 3, "Titles": [["EN"]]})", "{}", "7", Game("A", 0),
                   R"({"Icon": "x", "Titles": {"EN": 1}, "Color": 5, "CrossPromoBannerPosition": "1"})"});
  ShowHost();
  EXPECT_THAT(Shelves(Enter()), ElementsAre("", "A"));
  // Five entries give four elements: one is passed over and the others are still shown.
  ASSERT_EQ(Elements().size(), 4);
  EXPECT_EQ(Elements()[3]->m_gameIcon->sprite, Utilities::GetDefaultIcon());

  const auto tappable = testing::Truly([](auto* element) { return element->button->Answers(); });
  EXPECT_THAT(Elements(), testing::Each(testing::Not(tappable)));
  // The elements answer taps only some time after they appear, here within 0.6 s.
  RunSeconds(0.6);
  EXPECT_THAT(Elements(), testing::Each(tappable));
}

TEST_F(Store, ALandscapeScreenIsTurnedForTheVisitEvenWithNoCatalogue) {
  Launch("{}");
  Device::Current().orientation = ScreenOrientation::LandscapeLeft;
  ShowHost(800);
  const auto& store = Enter();
  EXPECT_EQ(Device::Current().orientation, ScreenOrientation::Portrait);
  EXPECT_EQ(store.m_gridGO->Size().x, 800);

  store.ClickMoreGames();
  store.ClickBackButton();
  RunFrames();
  EXPECT_EQ(Device::Current().orientation, ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Scenes::ActiveName(), "Host");
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// A screen that was told to turn takes a while to do so, so for 5 s of game time the store keeps its content at most
// 1000 wide on a screen that changes size; after them its margins stay as they were last set.
TEST_F(Store, ATurnedStoreFollowsTheSizeOfItsScreenForFiveSeconds) {
  Launch("{}");
  Device::Current().orientation = ScreenOrientation::LandscapeLeft;
  ShowHost(800);
  const auto& store = Enter();
  GameObject& safe = *Scenes::FindByName("Safe");
  RunSeconds(1);
  Time::SetScale(0);
  RunSeconds(3);
  Time::SetScale(1);
  // Game time is now about 1 + 0 + 3.5 = 4.5 s, though 7.5 s have been run, so the store still
  // follows the new width and trims 1200 to 1000.
  RunSeconds(3.5);
  safe.SetSize({1200, 2000});
  RunFrames(3);
  EXPECT_EQ(store.m_gridGO->Size().x, 1000) << "within the 5 s, which stand still with the time scale at 0";
  RunSeconds(1);
  safe.SetSize({1600, 2000});
  RunFrames(3);
  // At about 5.5 s the margins keep the 200 they took from 1200, so 1600 leaves about 1400.
  EXPECT_GT(store.m_gridGO->Size().x, 1000) << "after them";
}

}  // namespace
}  // namespace Orvane::CrossPromo
