#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/TempFolder.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

namespace {

namespace fs = std::filesystem;

// Starts the game in `folder`, with `environment` and no display, until it has saved its settings somewhere in
// `folder`; then asks it to quit as the desktop does when the user logs out, and gives its exit status. What it said
// is in the file "said".
int PlayUntilSaved(const fs::path& folder, const std::string& environment, const std::string& arguments = "") {
  const std::string command = fmt::format(
      "cd '{}' && (env {} SDL_VIDEODRIVER=offscreen "
      "timeout -k 1 20 '{}' {} > said 2>&1 & game=$!; "
      "for i in $(seq 150); do [ -n \"$(find . -name {})\" ] && break; sleep 0.1; done; kill -TERM $game; wait $game)",
      folder.string(), environment, GAME_PROGRAM, arguments, Preferences::kFileName);
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Said(const fs::path& folder) { return Files::Read(folder / "said").value_or(""); }

// Where the game keeps its settings must not hang on the folder that it is started from.
TEST(DataFolder, WithNoAbsoluteHomeTheGameSaysSoAndStops) {
  for (const char* home : {"-u HOME", "HOME=relative"}) {
    const TempFolder startedIn;
    const std::string command =
        fmt::format("cd '{}' && env -u XDG_DATA_HOME {} SDL_VIDEODRIVER=offscreen timeout 20 '{}' > said 2>&1",
                    startedIn.Path().string(), home, GAME_PROGRAM);
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << home;
    EXPECT_THAT(Files::Read(startedIn.Path() / "said").value_or(""), testing::HasSubstr("give --data-dir")) << home;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(startedIn.Path()), {}), 1) << home;
  }
}

// With no --data-dir, the settings go where the desktop keeps a user's data: XDG_DATA_HOME if it is absolute, else
// under HOME. Asked to quit, the game does so at once and saves on the way out what it kept: the seconds played.
TEST(DataFolder, TheSettingsGoWhereTheDesktopSaysAndAreSavedOnQuitting) {
  struct Case {
    const char* where;
    std::string environment, arguments;
    fs::path folder;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME", "XDG_DATA_HOME=$PWD/data HOME=$PWD/home", "", "data/rook-and-fenn"},
      {"HOME", "-u XDG_DATA_HOME HOME=$PWD/home", "", "home/.local/share/rook-and-fenn"},
      {"a relative XDG_DATA_HOME", "XDG_DATA_HOME=data HOME=$PWD/home", "", "home/.local/share/rook-and-fenn"},
      {"--data-dir", "XDG_DATA_HOME=$PWD/data HOME=$PWD/home", "--data-dir given", "given"},
  };
  for (const Case& test : cases) {
    const TempFolder startedIn;
    EXPECT_EQ(PlayUntilSaved(startedIn.Path(), test.environment, test.arguments), 0)
        << test.where << ": the game did not end cleanly when asked to quit\n"
        << Said(startedIn.Path());
    const auto kept = Files::Read(startedIn.Path() / test.folder / Preferences::kFileName);
    if (!kept) {
      ADD_FAILURE() << test.where << ": the settings are not in " << test.folder;
      continue;
    }
    EXPECT_TRUE(nlohmann::json::parse(*kept, nullptr, false)
                    .contains(Orvane::RemoteConfigPopupsManager::PP_sessionTotalSeconds))
        << test.where << ": what the game kept was not saved as it quit";
  }
}

// The device's language is the one that the desktop's locale names, and LC_ALL overrides LANG as it does for every
// other program.
TEST(Locale, TheGameTakesTheDesktopsLocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"-u LC_ALL -u LC_MESSAGES LANG=es_ES.UTF-8", "ES"},
      {"-u LC_MESSAGES LC_ALL=ru_RU.UTF-8 LANG=es_ES.UTF-8", "RU"},
  };
  for (const auto& [environment, country] : cases) {
    const TempFolder startedIn;
    PlayUntilSaved(startedIn.Path(), environment, "--debug --data-dir data");
    EXPECT_THAT(Said(startedIn.Path()), testing::HasSubstr(fmt::format("Locale country code: {}\n", country)))
        << environment << ": the game did not take the desktop's locale";
  }
}

}  // namespace
