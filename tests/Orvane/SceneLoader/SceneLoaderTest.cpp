#include "Orvane/SceneLoader/SceneLoader.h"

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
    for (const char* name : {"Home", "Away", SceneLoader::LOADING_SCENE_NAME}) Scenes::Register({name, [](auto&) {}});
    Scenes::Load("Home");
    Settle();
    Build([this](GameObject& object) { BuildLoader(object); }).KeepAcrossScenes();

    Scenes::OnLoaded().Add(*this, [this] { story.push_back(Scenes::ActiveName()); });
    loader->OnLoadingScreenOpen.Add(*this, [this] { story.push_back("open"); });
    loader->OnLoadingScreenClose.Add(*this, [this] { story.push_back("close"); });
    DataSaver::OnSavePlayerPrefs().Add(*loader, [this] { story.push_back("save"); });
  }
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
  EXPECT_THAT(story, ElementsAre("open", "open", "save", "LoadingScene", "close", "Away"));
  EXPECT_TRUE(Logged("Loading scene that is currently being loaded: Away"));
  EXPECT_EQ(screen->progressText->Text(), "50 %");
  EXPECT_EQ(loader->loadingScreenIdx(), -1);
}

TEST_F(SceneLoaderTest, AScreenOpenedForALoadThatIsRefusedCloses) {
  for (const char* scene : {"Home", "Nowhere"}) {
    loader->LoadScene(scene, 0);
    Settle();
    EXPECT_THAT(std::exchange(story, {}), ElementsAre("open", "close")) << scene;
  }
}

TEST_F(SceneLoaderTest, TheLoadWaitsForTheAdToCloseOrToFail) {
  loader->LoadSceneAfterInterstitial("Away");
  Settle();
  EXPECT_EQ(Scenes::ActiveName(), "Home");
  Click(Sdk::TestAds::kCloseButton);
  EXPECT_EQ(Scenes::ActiveName(), "Away");

  Sdk::LocalMobileAds::kShow.Set(Sdk::Outcome::Fail);
  loader->LoadSceneAfterInterstitial("Home");
  Settle();
  EXPECT_TRUE(Logged("OnShowFailedEvent"));
  EXPECT_EQ(Scenes::ActiveName(), "Home");
}

}  // namespace
