#include <fmt/format.h>

#include <cstdlib>
#include <random>

#include "App/Launch.h"
#include "App/Options.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/MainLoop.h"
#include "Engine/Host/Runtime.h"
#include "Engine/Storage/Assets.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "rook-and-fenn";

// The first of these variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

// A relative folder would depend on where the game is started, and find other settings and wins each time. With no
// absolute one to go by there is no telling where the player's own are, so the game says so rather than guess.
fs::path UserDataFolder() {
  if (const fs::path data = Environment({"XDG_DATA_HOME"}); data.is_absolute()) return data / kProgram;
  if (const fs::path home = Environment({"HOME"}); home.is_absolute()) return home / ".local/share" / kProgram;
  throw std::runtime_error(
      "neither XDG_DATA_HOME nor HOME names an absolute folder to keep settings in: set one "
      "of them, or give --data-dir");
}

void Play(RunSettings run, const WindowOptions& options) {
  if (!fs::is_directory(Assets::Folder())) {
    throw std::runtime_error(fmt::format("the assets folder '{}' is missing", Assets::Folder().string()));
  }
  Runtime runtime(std::move(run));
  if (!Application::Settings().debug) Log::SetEchoLevel(Log::Level::Warning);
  Window window(options);
  LaunchApp();
  RunMainLoop(runtime, window);
}

}  // namespace

int main(int argc, char** argv) {
  RunSettings run{.locale = Environment({"LC_ALL", "LC_MESSAGES", "LANG"}),
                  .seed = std::random_device()(),
                  .virtualClock = false,
                  .openUrl = OpenInBrowser};
  WindowOptions window{.icon = "ui/app-icon"};

  CLI::App command("Rook & Fenn: ten short games for two children and one touch screen.", kProgram);
  command.set_version_flag("--version", fmt::format("{} {}", Application::kName, Application::Version()));
  command.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
  AddCommonOptions(command, run, window);
  CLI11_PARSE(command, argc, argv);

  try {
    if (run.dataDir.empty()) run.dataDir = UserDataFolder();
    Play(std::move(run), window);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return EXIT_FAILURE;
  }
}
