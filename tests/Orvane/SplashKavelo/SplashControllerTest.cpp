/*
 * Shows a splash scene and checks that it leaves for the right scene after its delay and that it
 * puts the stored sound switches into the mixer.
 */
#include "Orvane/SplashKavelo/SplashController.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Storage/Preferences.h"
#include "Support/EngineTest.h"

namespace Orvane::SplashKavelo {
namespace {

class SplashControllerTest : public EngineTest {
 protected:
  void ShowSplash(bool goToNextScene) {
    Relaunch();
    Scenes::Register({"Splash", [goToNextScene](GameObject& root) {
                        auto& splash = root.AddChild("Splash").Add<SplashController>();
                        splash.goToNextScene = goToNextScene;
                        splash.sceneIdxToGo = 2;
                        splash.secondsDelayToChangeScene = 1;
                      }});
    // Registration order gives the indices: Splash 0, Next 1, Chosen 2. So the scene after the
    // splash is Next, and index 2 is Chosen.
    for (const char* name : {"Next", "Chosen"}) Scenes::Register({name, [](GameObject&) {}});
    Scenes::Load(0);
    RunFrames();
  }
};

TEST_F(SplashControllerTest, MovesOnAfterItsDelay) {
  for (const bool goToNextScene : {true, false}) {
    ShowSplash(goToNextScene);
    RunSeconds(0.9);
    EXPECT_EQ(Scenes::ActiveName(), "Splash") << "left before its delay";
    RunSeconds(0.2);
    EXPECT_EQ(Scenes::ActiveName(), goToNextScene ? "Next" : "Chosen") << "still there after its delay";
  }
}

TEST_F(SplashControllerTest, AppliesTheStoredSwitchesBeforeThereIsAnAudioManager) {
  // The switch has to be stored before the splash is shown and must outlast the relaunch in
  // ShowSplash; the volumes without a stored switch stay at 0.
  Preferences::SetInt("SFX", 0);
  ShowSplash(true);
  const AudioMixer& mixer = AudioMixer::Load("AudioManagerMixer");
  EXPECT_EQ(mixer.Volume("Volume - General"), 0);
  EXPECT_EQ(mixer.Volume("Volume - SFX"), -80);
  EXPECT_EQ(mixer.Volume("Volume - Music"), 0);
}

}  // namespace
}  // namespace Orvane::SplashKavelo
