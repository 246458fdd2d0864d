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

fs::path UserDataFolder() {
  if (const fs::path data = Environment({"XDG_DATA_HOME"}); data.is_absolute()) return data / kProgram;
  return fs::path(Environment({"HOME"})) / ".local/share" / kProgram;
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
  RunSettings run{.dataDir = UserDataFolder(),
                  .locale = Environment({"LC_ALL", "LC_MESSAGES", "LANG"}),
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
    Play(std::move(run), window);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return EXIT_FAILURE;
  }
}
