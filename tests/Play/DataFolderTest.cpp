#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "Engine/Storage/Files.h"
#include "Engine/Storage/TempFolder.h"

namespace {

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

}  // namespace
