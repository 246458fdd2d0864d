#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The program, linked into a folder laid out as an installed one, so that it reads a copy of the assets that a test
// may spoil.
struct Installed {
  Installed() {
    const fs::path program = prefix.Path() / INSTALL_BINDIR / "drive";
    fs::create_directories(program.parent_path());
    std::error_code linked;
    fs::create_hard_link(DRIVE_PROGRAM, program, linked);
    if (linked) fs::copy_file(DRIVE_PROGRAM, program);
    fs::create_directories(Art().parent_path());
    fs::copy(Assets::Folder(), Art().parent_path(), fs::copy_options::recursive);
  }

  fs::path Art() const { return prefix.Path() / INSTALL_ASSETS_DIR / "art"; }

  // Runs the script and gives its last answer, with the log in `log`.
  nlohmann::json Run(const std::string& script) {
    const fs::path folder = prefix.Path();
    std::ofstream(folder / "script") << script;
    const std::string command =
        fmt::format("cd '{0}' && '{0}/{1}/drive' script > answers 2> log", folder.string(), INSTALL_BINDIR);
    exitStatus = std::system(command.c_str());
    log = Files::Read(folder / "log").value_or("");
    const std::string answers = Files::Read(folder / "answers").value_or("");
    const std::size_t last = answers.rfind('\n', answers.size() - std::min<std::size_t>(answers.size(), 2));
    return nlohmann::json::parse(answers.substr(last == answers.npos ? 0 : last + 1), nullptr, false);
  }

  TempFolder prefix;
  int exitStatus = -1;
  std::string log;
};

// The menu, the store, the curtain between scenes and a match of every game, each drawn.
const char* const kTour = R"(wait 2
shot menu.png
tap MoreGames
wait 2
shot store.png
tap Home
wait 1
tap Bichos
wait 0.3
tap OnePlayer
wait 0.3
shot curtain.png
start Bichos Solo Rook
shot 0.png
start Sokatira Solo Rook
shot 1.png
start Globo Solo Rook
shot 2.png
start Skate Solo Rook
wait 2
shot 3.png
start Submarino Solo Rook
shot 4.png
start Pillapilla Solo Rook
shot 5.png
start Chapas Solo Rook
shot 6.png
start Comba Solo Rook
shot 7.png
start Asteroides Solo Rook
shot 8.png
start Pinball Solo Rook
wait 2
shot 9.png
)";

void Garble(const fs::path& file) { std::ofstream(file) << "not a picture"; }

// A picture that is missing, or damaged so that it has no size, is named in the log and draws nothing; no scene
// divides by its size, and everything else goes on.
TEST(DamagedArt, APictureThatIsMissingOrDamagedIsReportedAndTheAppGoesOn) {
  const std::pair<const char*, std::function<void(const fs::path& art)>> cases[] = {
      {"ui/curtain", [](const fs::path& art) { fs::remove(art / "ui/curtain.svg"); }},
      {"promo/awning", [](const fs::path& art) { Garble(art / "promo/awning.svg"); }},
      {"menu/cloud",
       [](const fs::path& art) {
         for (const auto& file : fs::recursive_directory_iterator(art)) {
           if (file.path().extension() == ".svg") Garble(file.path());
         }
       }},
  };
  for (const auto& [named, spoil] : cases) {
    Installed app;
    spoil(app.Art());
    const nlohmann::json answer = app.Run(kTour);
    EXPECT_EQ(app.exitStatus, 0) << named << "\n"
                                 << app.log.substr(app.log.size() - std::min<std::size_t>(app.log.size(), 2000));
    EXPECT_EQ(answer.value("scene", ""), "Pinball") << named;
    EXPECT_THAT(app.log, HasSubstr(fmt::format("The picture '{}' is missing or has no size", named)));
  }
}

}  // namespace
