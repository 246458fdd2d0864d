// The fixture for tests that need a running engine but not the app.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Host/Runtime.h"
#include "Engine/Storage/TempFolder.h"

class EngineTest : public testing::Test, public Referable {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() { Relaunch(); }

  // Ends the run and begins another with `settings`, on the same data folder.
  void Relaunch() {
    runtime.reset();
    logged.clear();
    runtime.emplace(settings);
    Log::SetEchoLevel(Log::Level::Error);
    Log::OnLine().Add(*this, [this](Log::Level, const std::string& line) { logged.push_back(line); });
  }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) runtime->RunFrame(kFrame);
  }
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  // Builds an object the way a scene would: its components are created once `build` has returned.
  static GameObject& Build(std::function<void(GameObject&)> build) {
    return Scenes::Root().Instantiate({"Test", std::move(build)});
  }

  bool Logged(std::string_view text) const {
    return std::ranges::any_of(logged, [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  TempFolder dataFolder;
  RunSettings settings{.dataDir = dataFolder.Path()};
  std::vector<std::string> logged;
  std::optional<Runtime> runtime;
};
