#include "Engine/Graphics/FontFile.h"

#include <sys/stat.h>

#include <fstream>

#include "Engine/Storage/Files.h"
#include "Support/EngineTest.h"
#include "Support/Pipes.h"
#include "Support/Spoilt.h"

namespace {

using FontFileTest = EngineTest;

// A font whose table directory is whole opens, whatever its glyphs hold: it must also draw one to be used.
TEST_F(FontFileTest, AFontWhoseGlyphsAreDamagedIsRefusedWithAnErrorThatNamesIt) {
  const std::pair<const char*, char> garbled[] = {{"glyf", '\xFF'}, {"glyf", '\0'}, {"loca", '\xFF'}};
  const std::string bundled = Files::Read(FONT_FILE).value();
  TTF_Init();
  EXPECT_TRUE(Engine::OpenFont(FONT_FILE, 100)) << "the bundled font is used";
  EXPECT_EQ(Log::ErrorCount(), 0);
  for (const auto& [table, fill] : garbled) {
    const auto copy = dataFolder.Path() / fmt::format("{}-{:02x}.ttf", table, static_cast<unsigned char>(fill));
    std::ofstream(copy, std::ios::binary) << Spoilt::FontWithGarbledTable(bundled, table, fill);
    logged.clear();
    EXPECT_FALSE(Engine::OpenFont(copy, 100)) << copy.filename() << " is refused";
    EXPECT_EQ(logged.size(), 1u) << copy.filename();
    EXPECT_TRUE(Logged(copy.string())) << copy.filename() << " is named";
  }
  TTF_Quit();
}

// The font library opens the file itself: a pipe in the font's place is left out as a missing font, with an error that
// names it, and is never waited on.
TEST_F(FontFileTest, APipeInItsPlaceIsRefusedAndNeverWaitedOn) {
  const auto pipe = dataFolder.Path() / "pipe.ttf";
  mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
  TTF_Init();
  bool opened = true;
  EXPECT_TRUE(OverAtOnce(pipe, [&] { opened = Engine::OpenFont(pipe, 100) != nullptr; })) << "opening waits on a pipe";
  EXPECT_FALSE(opened) << "a pipe is taken for a font";
  EXPECT_TRUE(Logged(pipe.string())) << "the pipe is named";
  TTF_Quit();
}

}  // namespace
