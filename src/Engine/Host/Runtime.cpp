#include "Engine/Host/Runtime.h"

#include <malloc.h>

#include <csignal>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Pointers.h"

using Engine::Scheduler;
using Engine::Simulation;
using Engine::World;

namespace {

// Pictures are rasterised into buffers of up to a few MiB that live until their texture is made. Left to itself, the
// allocator raises the size from which it maps blocks of their own to that of the largest block freed, after which
// such buffers come from the heap and leave it fragmented: the process's memory then wanders by several MiB from
// scene to scene. Mapped, each goes back to the system when it is freed. Fixing that size also fixes how much free
// room the heap keeps at its top, which is set high enough that a frame's passing needs never hand pages back.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  constexpr int kMappedFrom = 256 * 1024, kKeptAtTop = 4 * 1024 * 1024;  // bytes
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
#endif
}

// A write beyond the size that the user allows a file (ulimit -f) would otherwise end the game by a signal, unheard;
// ignored, it fails as a full disk does, and the writer keeps the old file and logs the error.
void IgnoreTheFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace

Runtime::Runtime(RunSettings settings) {
  ReturnLargeBlocksWhenFreed();
  IgnoreTheFileSizeSignal();
  Random::Seed(settings.seed);
  Preferences::UseFolder(settings.dataDir);
  Application::Configure(std::move(settings));
}

Runtime::~Runtime() {
  auto& world = PerRun<World>();
  world.Unload(Scenes::Root());
  world.Unload(world.Persistent());
  Preferences::Flush();
  PerRunDetail::EndRun();
}

void Runtime::RunFrame(double seconds, const std::function<void()>& draw) {
  auto& world = PerRun<World>();
  PerRun<Clock>().BeginFrame(seconds);
  Jobs::Collect(Application::Settings().virtualClock);

  InputFeed::BeginFrame();
  world.CallFirstFrames();
  Pointers::Dispatch();
  RunPhysics();
  world.Call(Phase::Frame);
  PerRun<Scheduler>().ResumeDue();
  world.Call(Phase::Animate);
  world.Call(Phase::LateFrame);
  world.Call(Phase::Layout);
  if (draw) draw();
  // Only now, so that loading the sound drivers cannot hold up the first picture.
  if (!Application::Settings().virtualClock) Audio::OpenDevice();
  EndFrame();
}

void Runtime::RunPhysics() {
  auto& clock = PerRun<Clock>();
  auto& simulation = PerRun<Simulation>();
  if (clock.StepIsDue()) simulation.ShowBodies(1);
  while (clock.StepIsDue()) {
    clock.inStep = true;
    PerRun<World>().Call(Phase::Step);
    simulation.Step();
    clock.inStep = false;
    clock.stepped += Clock::kStep;
  }
  simulation.ShowBodies(Time::StepFraction());
}

void Runtime::EndFrame() {
  PerRun<Scheduler>().ResumeEndOfFrame();
  PerRun<Scheduler>().Sweep();
  PerRun<World>().DestroyDue();
  Scenes::LoadRequested();
}

void Runtime::PassTimeAway(double seconds) { PerRun<Clock>().PassAway(seconds); }

void Runtime::SetInBackground(bool inBackground) {
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  Audio::SetInBackground(inBackground);

  auto& world = PerRun<World>();
  if (inBackground) {
    InputFeed::CancelAll();
    world.CallAppFocus(false);
    world.CallAppPause(true);
    Preferences::Flush();
  } else {
    world.CallAppPause(false);
    world.CallAppFocus(true);
  }
}
