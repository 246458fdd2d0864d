/*
 * Walks through the cross-promotion store and the promo buttons in the running app and compares
 * the addresses it opened with those expected. The catalogue is either the bundled one or one
 * written to a remote configuration file, which has to exist before the app comes up. Icons come
 * from a local test server that can serve, lack or withhold a picture.
 */
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Orvane/CrossPromo/CrossPromoStoreElement.h"
#include "Sdk/Firebase/LocalFirebase.h"
#include "Support/AppTest.h"
#include "Support/Pictures.h"
#include "Support/TestServer.h"
#include "_Game/Scripts/Menus/Promotions.h"

namespace {

using namespace Orvane::CrossPromo;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct CrossPromo : AppTest {
  // The assertion ends this helper alone; the calling test goes on after a failure.
  void EnterStoreBy(const char* button) {
    GoToMenu(App());
    Wait(1);
    Tap(button);
    Wait(1);
    ASSERT_EQ(Scenes::ActiveName(), "ORV_CrossPromoStore");
  }
};

TEST_F(CrossPromo, BothWaysInMarkTheStoresLinksAndHomeLeadsBack) {
  std::string warnings;
  App();
  // Collects the "[ORV" lines logged from here on, which is why the app is brought up first.
  Log::OnLine().Add(*this,
                    [&](Log::Level, const std::string& line) { warnings += line.starts_with("[ORV") ? line : ""; });
  // The store is entered by the menu's button and then by the promo bar's game box. The second way
  // also changes how the links are marked.
  for (const char* way : {"MoreGames", Utilities::_crossPromoBarGameBoxName}) {
    EnterStoreBy(way);
    EXPECT_EQ(Preferences::GetString("UIPNIZ-h686958ltpgcvtsocxml%3grqsorjqegxjky"), "Menu")
        << "the way back, under its stored key";
    // The first three each open an address, which makes three for each way in; Home opens none.
    for (const char* button : {"FeaturedGame", "StoreGame", "AllGames", "Home"}) Tap(button);
    Wait(0.1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
  }

  const auto maker = EndsWith("/store/apps/dev?id=Kavelo");
  // Links are marked CP_STR and StoreButton after the menu's button, and CP_BNR with the tapped
  // game's bundle after the bar. The maker's page carries no mark.
  EXPECT_THAT(App().OpenedUrls(),
              ElementsAre(EndsWith("bubblewhale&pcn=CP_STR.RookAndFenn&pscn=StoreButton"),
                          EndsWith("dinobakery&pcn=CP_STR.RookAndFenn&pscn=StoreButton"), maker,
                          EndsWith("bubblewhale&pcn=CP_BNR.RookAndFenn&pscn=org.example.bubblewhale"),
                          EndsWith("dinobakery&pcn=CP_BNR.RookAndFenn&pscn=org.example.bubblewhale"), maker));
  EXPECT_THAT(*Files::Read(dataFolder.Path() / Sdk::LocalFirebase::kEventsFile),
              HasSubstr(R"({"event":"BannerClick","parameters":{"Game":"org.example.bubblewhale"}})"));
  EXPECT_EQ(warnings, "");
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(CrossPromo, ACatalogueFromTheWebShowsWhatItCanAndOpensOnlyWebAddresses) {
  TestServer server;
  const auto game = [](const char* link, const std::string& icon) {
    return nlohmann::json{{"Android_Bundle", "app"}, {"Android_URL", link}, {"Icon", {icon}}};
  };
  // The three icons are a picture that arrives, one that is missing and one that never answers.
  // None of the first two games' links nor the store's own is a web address.
  const nlohmann::json offer{
      {"Android_StoreURL", "file:///etc/passwd"},
      {"GameInfoList",
       {game("javascript:alert(1)", server.Serve("/icon.png", {.body = Pictures::kPng})),
        game("file:///etc/passwd", server.Url("/missing.png")),
        game("https://example.org/", server.Serve("/hang.png", {.manner = TestServer::Manner::Hang}))}}};
  options.run.remoteConfig = dataFolder.Path() / "given.json";
  ASSERT_FALSE(Files::Replace(options.run.remoteConfig, nlohmann::json{{"CrossPromoOffer", offer}}.dump()));

  EnterStoreBy("MoreGames");
  const auto cards = Scenes::FindAll<CrossPromoStoreElement>();
  // All three cards are there even though one icon is still outstanding.
  ASSERT_EQ(cards.size(), 3);
  // Waits for the first two cards alone, as the third one's icon never comes.
  ASSERT_TRUE(AwaitNetwork([&] { App().RunFrame(); },
                           [&] { return cards[0]->button->Answers() && cards[1]->button->Answers(); }));
  EXPECT_EQ(cards[0]->m_gameIcon->sprite.Size(), Vec2(6, 4));
  // A failed download leaves the default icon, and the card can still be clicked.
  EXPECT_EQ(cards[1]->m_gameIcon->sprite, Utilities::GetDefaultIcon());

  cards[0]->Click();
  cards[1]->Click();
  Tap("AllGames");
  Tap("Home");
  Wait(0.1);
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
  // Three taps were made on entries with unusable addresses. Two pages open, both at the store,
  // and none of the given addresses is among them.
  EXPECT_THAT(App().OpenedUrls(), testing::AllOf(testing::SizeIs(2), Each(StartsWith("https://store.example.org/"))));
}

TEST_F(CrossPromo, TheBundledValuesFillBothPromoButtons) {
  GoToMenu(App());
  GameObject& canvas = AddCanvas(Scenes::Root(), nullptr, kOverPromoStrip);
  // The two buttons stand 250 to either side of the centre, so that each tap reaches its own.
  BuildSinglePromoButton(canvas, {.at = {-250, 0}});
  BuildMultiplePromoButton(canvas, {.at = {250, 0}});
  Wait(1);
  Tap("SinglePromo");
  Tap("MultiplePromo");
  // The single button has one expected game. The multiple one is matched by the common part of the
  // address, so any of the example games will do.
  EXPECT_THAT(App().OpenedUrls(), ElementsAre(EndsWith("bubblewhale"), HasSubstr("details?id=org.example.")));
}

}  // namespace
