/*
 * Loads scenes through buttons and direct calls and checks the order of what happens around a
 * load. The fixture settles in Home, then builds one object with the loader, the preference saver
 * and a loading screen, kept across scene changes. Its callbacks write loaded scenes, screen
 * openings and closings and saves into one shared list, story, which tests compare as a whole. Two
 * tests empty it after each round, so that a round is judged alone.
 */
#include "Orvane/SceneLoader/SceneLoader.h"

#include "Orvane/Localization/Localization.h"
#include "Orvane/Localization/LocalizationTemplate.h"

#include "Orvane/SceneLoader/ButtonLoadScene.h"
#include "Orvane/SceneLoader/DataSaver.h"
#include "Orvane/SceneLoader/LoadingScreen.h"
#include "Support/AdNetworksTest.h"

using namespace Orvane;
using testing::ElementsAre;

namespace {

class SceneLoaderTest : public AdNetworksTest {
 protected:
  SceneLoaderTest() {
    Launch();
    // The loading scene is registered as well because a load passes through it; Nowhere is left
    // out, which the refusal test depends on.
    for (const char* name : {"Home", "Away", SceneLoader::LOADING_SCENE_NAME}) Scenes::Register({name, [](auto&) {}});
    Scenes::Load("Home");
    Settle();
    Build([this](GameObject& object) { BuildLoader(object); }).KeepAcrossScenes();

    Scenes::OnLoaded().Add(*this, [this] { story.push_back(Scenes::ActiveName()); });
    loader->OnLoadingScreenOpen.Add(*this, [this] { story.push_back("open"); });
    loader->OnLoadingScreenClose.Add(*this, [this] { story.push_back("close"); });
    DataSaver::OnSavePlayerPrefs().Add(*loader, [this] { story.push_back("save"); });
  }
  // Members of this class are destroyed before those of the base, so the runtime is taken down
  // here, while story still exists for a callback raised during the teardown.
  ~SceneLoaderTest() override { runtime.reset(); }

  void BuildLoader(GameObject& object) {
    loader = object.Add<SceneLoader>();
    object.Add<DataSaver>();
    screen = object.Add<LoadingScreen>();
    screen->startLoadingDelay = 0.25f;
    screen->progressText = object.Add<Label>();
    screen->progressTextFormat = "{0:0} %";
    loader->loadingScreens = {screen};
  }

  Ref<SceneLoader> loader;
  Ref<LoadingScreen> screen;
  std::vector<std::string> story;
};

TEST_F(SceneLoaderTest, TwoTapsLoadOnceByWayOfTheLoadingScene) {
  Build([](GameObject& object) {
    auto& button = object.Add<ButtonLoadScene>();
    button.button = object.Add<Button>();
    button.sceneName = "Away";
    button.selectLoadingScreen = 0;
  });
  RunFrames();
  Scenes::FindAll<Button>().at(0)->onClick.Raise();
  Click("Test");
  // Each tap opens the screen, but the second request is turned down because Away is already on
  // its way: one save, one pass through the loading scene and one closing follow.
  EXPECT_THAT(story, ElementsAre("open", "open", "save", "LoadingScene", "close", "Away"));
  EXPECT_TRUE(Logged("Loading scene that is currently being loaded: Away"));
  EXPECT_TRUE(Logged("Start loading Away") && Logged("End loading Away"));
  EXPECT_EQ(screen->progressText->Text(), "50 %");
  EXPECT_EQ(loader->loadingScreenIdx(), -1);
}

TEST_F(SceneLoaderTest, AScreenOpenedForALoadThatIsRefusedCloses) {
  // Home is already active and Nowhere is not registered, so both loads are refused after the
  // screen has opened, without a save or a scene change.
  for (const char* scene : {"Home", "Nowhere"}) {
    loader->LoadScene(scene, 0);
    Settle();
    EXPECT_THAT(std::exchange(story, {}), ElementsAre("open", "close")) << scene;
  }
  EXPECT_TRUE(Logged("Loading scene that is currently loaded: Home"));
}

TEST_F(SceneLoaderTest, EachPauseFlushesThePreferencesOnceAndSaysSo) {
  for (int pause = 0; pause < 2; ++pause) {
    // Each round leaves and comes back, so a flush on return as well would give four entries
    // instead of two.
    runtime->SetInBackground(true);
    runtime->SetInBackground(false);
    RunFrames();
  }
  EXPECT_THAT(story, ElementsAre("save", "save")) << "the flush is announced before it, on leaving alone";
  EXPECT_EQ(std::ranges::count(logged, "PlayerPrefs Save"), 2);
}

TEST_F(SceneLoaderTest, TheLoadWaitsForTheAdToCloseOrToFail) {
  loader->LoadSceneAfterInterstitial("Away");
  Settle();
  EXPECT_EQ(Scenes::ActiveName(), "Home");
  Click(Sdk::TestAds::kCloseButton);
  EXPECT_EQ(Scenes::ActiveName(), "Away");

  // An ad that fails to show has no close button to wait for, so settling alone must carry this
  // load through.
  Sdk::LocalMobileAds::kShow.Set(Sdk::Outcome::Fail);
  loader->LoadSceneAfterInterstitial("Home");
  Settle();
  EXPECT_TRUE(Logged("OnShowFailedEvent"));
  EXPECT_EQ(Scenes::ActiveName(), "Home");
}

TEST_F(SceneLoaderTest, TheProgressTextIsItsFormatAppliedToThePercentage) {
  // Progress is a fraction, multiplied by 100 before formatting: 0.456 becomes 45.6, which '{0:0}'
  // rounds to 46. Doubled braces stand for literal ones. The last three formats cannot be applied
  // and end with the same Loading as the plain text before them, so keep their order: a label left
  // untouched shows the text of the previous row.
  const struct {
    const char* format;
    float progress;
    const char* shown;
  } cases[] = {
      {"{0:0} %", 0.456f, "46 %"},   {"{0}%", 0.455f, "45.5%"},       {"{0:F1}", 0.5f, "50.0"},
      {"{0:F}", 0.25f, "25.00"},     {"{0:0.0#}", 0.12345f, "12.35"}, {"{0:0.##}", 0.3f, "30"},
      {"{0:000}", 0.05f, "005"},     {"{{{0:0}}}", 0.9f, "{90}"},     {"{0:f1}", 0.5f, "50.0"},
      {"{0:f}", 0.25f, "25.00"},     {"{0:N0}", 0.456f, "46"},        {"{0:n2}", 0.125f, "12.50"},
      {"{0:N}", 0.5f, "50.00"},      {"{0:F0}", 0.996f, "100"},       {"{0:#}", 0.5f, "50"},
      {"{0:0.0}", 0.12345f, "12.3"}, {"Loading", 0.5f, "Loading"},    {"{1} %", 0.5f, "Loading"},
      {"{0:X} %", 0.5f, "Loading"},  {"{0 %", 0.5f, "Loading"},
  };
  for (const auto& [format, progress, shown] : cases) {
    screen->progressTextFormat = format;
    screen->UpdateProgressText(progress);
    EXPECT_EQ(screen->progressText->Text(), shown) << format;
  }
  EXPECT_TRUE(Logged("[LoadingScreen] Cannot read the progress format '{0 %'"));
}

TEST_F(SceneLoaderTest, AProgressFormatWithAKeyFollowsTheLanguage) {
  Build(BuildLocalization);
  // The prefix goes in front of the keys of the table, so the row load is found as x_load.
  Localization::Instance()->Add({"Extra", ",English,Spanish\nload,Loading {0:0}%,Cargando {0:F1}%"}, "x_");
  auto& object = Build([](GameObject& it) {
    auto& localized = it.Add<LoadingScreen>();
    localized.progressText = it.Add<Label>();
    localized.progressTextFormatKey = "x_load";
  });
  auto& localized = *object.Get<LoadingScreen>();
  localized.UpdateProgressText(0.25f);
  EXPECT_EQ(localized.progressText->Text(), "Loading 25%");
  Localization::Instance()->SetLanguage(SystemLanguage::Spanish);
  localized.UpdateProgressText(0.25f);
  EXPECT_EQ(localized.progressText->Text(), "Cargando 25.0%");
}

TEST_F(SceneLoaderTest, AButtonAsksForTheAdAndTheScreenThatItIsSetTo) {
  ads->interstitial().OnShown.Add(*this, [this] { story.push_back("ad"); });
  const struct {
    int selectLoadingScreen;
    bool showInterstitial;
    std::vector<std::string> story;
  } cases[] = {
      {-1, false, {"save", "LoadingScene", "Away"}},
      {-1, true, {"ad", "save", "LoadingScene", "Home"}},
      {0, false, {"open", "save", "LoadingScene", "close", "Away"}},
      {0, true, {"open", "ad", "save", "LoadingScene", "close", "Home"}},
  };
  for (const auto& [selectLoadingScreen, showInterstitial, expected] : cases) {
    GameObject& object = Build([&](GameObject& it) {
      auto& button = it.Add<ButtonLoadScene>();
      button.button = it.Add<Button>();
      // The target is whichever scene is not active, since loading the current one is refused;
      // starting from Home, the rounds go to Away, Home, Away, Home.
      button.sceneName = Scenes::ActiveName() == "Home" ? "Away" : "Home";
      button.selectLoadingScreen = selectLoadingScreen;
      button.showInterstitial = showInterstitial;
    });
    RunFrames();
    object.Get<Button>()->onClick.Raise();
    Settle();
    if (OnScreen(Sdk::TestAds::kCloseButton)) Click(Sdk::TestAds::kCloseButton);
    EXPECT_EQ(std::exchange(story, {}), expected)
        << "loading screen " << selectLoadingScreen << (showInterstitial ? ", with" : ", without") << " the ad";
  }
}

}  // namespace
