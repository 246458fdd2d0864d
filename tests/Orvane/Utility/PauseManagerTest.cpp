/*
 * Checks that suspending stops time, sound, pointers, animators and particles, and that nested
 * suspends are counted, so that the last resume brings the game back.
 */
#include "Orvane/Utility/PauseManager.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/UI/Pointers.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

using PauseManagerTest = EngineTest;

TEST_F(PauseManagerTest, TheLastResumeRestoresWhatTheFirstSuspendFound) {
  // With nothing suspended, a resume must be ignored without a log line.
  PauseManager::Resume();
  EXPECT_TRUE(logged.empty());

  Time::SetScale(0.5f);
  PauseManager::Suspend();
  PauseManager::Suspend();
  PauseManager::Resume();
  EXPECT_FALSE(Pointers::Enabled());
  PauseManager::Resume();
  EXPECT_TRUE(Pointers::Enabled());
  EXPECT_THAT(logged, testing::ElementsAre("[PauseManager.Suspend] timeScale=0, audio=False",
                                           "[PauseManager.Resume] timeScale=0.5, audio=True"));

  // Sound that was already paused before the suspend has to stay paused after the resume.
  Audio::SetPaused(true);
  PauseManager::Suspend();
  PauseManager::Resume();
  EXPECT_TRUE(Audio::Paused());
}

TEST_F(PauseManagerTest, StopsWhatMovesAndRestartsItAtNormalSpeed) {
  const auto add = [](float speed, bool realTime) -> Animator& {
    auto& animator = Scenes::Root().AddChild("Animated").Add<Animator>();
    animator.speed = speed;
    animator.realTime = realTime;
    return animator;
  };
  auto &fast = add(2, false), &still = add(0, false), &unscaled = add(0, true), &doomed = add(1, false);
  auto& particles = AddParticles(Scenes::Root(), {.sprites = {Sprite()}, .rate = 5});

  PauseManager::Suspend();
  EXPECT_EQ(fast.speed, 0);
  EXPECT_FALSE(particles.IsPlaying());
  doomed.Object().Destroy();
  RunFrames();

  PauseManager::Resume();
  // The old speed is not restored: 2 comes back as 1. An animator found at 0 stays at 0 unless it
  // runs in real time, and the one destroyed meanwhile has to be skipped.
  EXPECT_THAT((std::array{fast.speed, still.speed, unscaled.speed}), testing::ElementsAre(1, 0, 1));
  EXPECT_TRUE(particles.IsPlaying());
}

}  // namespace
}  // namespace Orvane
