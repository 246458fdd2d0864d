#include <gmock/gmock.h>

#include <fstream>

#include "Support/Installed.h"
#include "Support/Spoilt.h"

namespace {

using testing::HasSubstr;

constexpr std::uint32_t kLargestRate = INT32_MAX;

// Just under an effect's longest, so that it would be decoded whole: at that rate, tens of gigabytes.
constexpr std::uint64_t kShortAtLargestRate = std::uint64_t{kLargestRate} * 29 / 10;

// The sounds of the first seconds, the splash's and the menu's intro, each claiming a rate that no device plays, are
// named in the log, and the game plays on without them.
TEST(DamagedSound, ClipsWhoseHeadersClaimARateThatNoDevicePlaysAreReportedAndTheGameGoesOn) {
  const char* const clips[] = {"ui/splash", "ui/menu-intro"};
  Installed app;
  for (const char* name : clips) {
    const auto path = app.Assets() / "audio" / fmt::format("{}.ogg", name);
    const std::string ogg = Files::Read(path).value();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << Spoilt::OggClaiming(ogg, kLargestRate, 1, kShortAtLargestRate);
  }
  EXPECT_TRUE(app.Play(4)) << "the game stopped\n" << app.LogTail();
  for (const char* name : clips) {
    EXPECT_THAT(app.log, HasSubstr(fmt::format("audio/{}.ogg is missing or cannot be read", name)));
  }
}

}  // namespace
