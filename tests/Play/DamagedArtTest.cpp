#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Support/Installed.h"
#include "Support/Spoilt.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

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

// A picture that is missing, damaged so that it has no size, or too heavy to draw is named in the log and draws
// nothing; no scene divides by its size, and everything else goes on.
TEST(DamagedArt, APictureThatIsMissingDamagedOrTooHeavyIsReportedAndTheAppGoesOn) {
  constexpr std::size_t kMostBytes = 1 << 20;
  const auto noSize = [](const char* name) { return fmt::format("The picture '{}' is missing or has no size", name); };
  const std::pair<std::string, std::function<void(const fs::path& art)>> cases[] = {
      {noSize("ui/curtain"), [](const fs::path& art) { fs::remove(art / "ui/curtain.svg"); }},
      {noSize("promo/awning"), [](const fs::path& art) { Garble(art / "promo/awning.svg"); }},
      {noSize("menu/cloud"),
       [](const fs::path& art) {
         for (const auto& file : fs::recursive_directory_iterator(art)) {
           if (file.path().extension() == ".svg") Garble(file.path());
         }
       }},
      {"The picture 'games/bichos/pond' is over 1024 KiB",
       [](const fs::path& art) {
         const fs::path pond = art / "games/bichos/pond.svg";
         const std::string padded = Spoilt::SvgPaddedTo(Files::Read(pond).value(), kMostBytes + 1);
         std::ofstream(pond, std::ios::binary | std::ios::trunc) << padded;
       }},
  };
  for (const auto& [line, spoil] : cases) {
    Installed app;
    spoil(app.Art());
    const nlohmann::json answer = app.Drive(kTour);
    EXPECT_EQ(app.exitStatus, 0) << line << "\n" << app.LogTail();
    EXPECT_EQ(answer.value("scene", ""), "Pinball") << line;
    EXPECT_THAT(app.log, HasSubstr(line));
  }
}

// A bundled file that a disk has made huge is not read: the log names it, and the app goes on without it.
TEST(DamagedArt, AHugeBundledFileIsLeftUnreadAndTheAppGoesOn) {
  const std::pair<const char*, const char*> cases[] = {
      {"config/PopUp_Conditions_DEFAULT_android.json",
       "[Assets] config/PopUp_Conditions_DEFAULT_android.json is not read"},
      {"text/Texts.csv", "[Assets] text/Texts.csv is not read"},
      {"art/ui/curtain.svg", "The picture 'ui/curtain' is over 1024 KiB"},
  };
  for (const auto& [file, logged] : cases) {
    Installed app;
    fs::resize_file(app.Assets() / file, std::uintmax_t{64} << 30);  // sparse, so it takes no room
    const nlohmann::json answer = app.Drive("wait 2\nstart Bichos Solo Rook\n");
    EXPECT_EQ(app.exitStatus, 0) << file << "\n" << app.LogTail();
    EXPECT_EQ(answer.is_object() ? answer.value("scene", "") : "", "Bichos") << file;
    EXPECT_THAT(app.log, HasSubstr(logged)) << file;
  }
}

}  // namespace
