// Every game of the enumeration can be chosen, shown, taught and played by a bot.
#include "Orvane/Localization/Localization.h"
#include "Support/AppTest.h"
#include "drive/Bots/Bot.h"

namespace {

using CatalogueTest = AppTest;

TEST_F(CatalogueTest, EveryGameHasItsEntryCardSceneTutorialAndBot) {
  App();
  // The loop uses the game's number as an index into gamesInfo, so a wrong size has to end the
  // test here.
  ASSERT_EQ(Catalogue().gamesInfo.size(), std::size_t{kJuegoCount});
  for (int index = 0; index < kJuegoCount; ++index) {
    const auto game = static_cast<Juego>(index);
    SCOPED_TRACE(NameOf(game));
    const GameInfo& info = Catalogue().gamesInfo[index];
    ASSERT_STREQ(NameOf(info.game), NameOf(game)) << "the catalogue is in the order of the enumeration";
    EXPECT_NE(info.gameSprite.Size(), Vec2()) << info.gameSprite.Name();
    // A code without a text is known by the words NOT FOUND in what GetText returns.
    for (const std::string& code : {info.gameNameTextCode, info.gameTutorialTextCode}) {
      EXPECT_THAT(Orvane::Localization::Instance()->GetText(code), testing::Not(testing::HasSubstr("NOT FOUND")));
    }

    // The picture is built on a bare object, without the tutorial window; any child shows that the
    // builder added something.
    GameObject& picture = Scenes::Root().AddChild("Tutorial", {.size = kTutorialPictureSize});
    ASSERT_TRUE(info.buildTutorial);
    info.buildTutorial(picture);
    EXPECT_FALSE(picture.Children().empty());

    Manager().currentGameType = game;
    ASSERT_TRUE(Scenes::Load(info.scene.scenePath));
    Wait(0.1);
    EXPECT_TRUE(Manager().InGameScene()) << Scenes::ActiveName();
    EXPECT_FALSE(Scenes::Root().Children().empty());
    AddBot(2);
    const auto bots = Scenes::FindAll<Bot>();
    // Exactly one in each round, so the previous game's bot has to have gone with its scene.
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(bots.front()->player, 2);
  }
}

}  // namespace
