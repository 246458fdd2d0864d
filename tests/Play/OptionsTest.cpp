// The command-line options that the game and drive share, read as either program reads its own command line.
#include "App/Options.h"

#include <gmock/gmock.h>

namespace {

struct Parsed {
  RunSettings run;
  WindowOptions window;
  std::string error;
};

Parsed Parse(std::vector<std::string> arguments) {
  Parsed parsed;
  CLI::App command;
  AddCommonOptions(command, parsed.run, parsed.window);
  std::ranges::reverse(arguments);  // the order in which the parser takes them from a vector
  try {
    command.parse(arguments);
  } catch (const CLI::ParseError& error) {
    parsed.error = error.what();
  }
  return parsed;
}

TEST(Options, EachIsReadIntoTheSettingItNames) {
  const Parsed parsed =
      Parse({"--size", "540x960", "--data-dir", "saves", "--remote-config", "config.json", "--debug"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.window.size, glm::ivec2(540, 960));
  EXPECT_EQ(parsed.run.dataDir, "saves");
  EXPECT_EQ(parsed.run.remoteConfig, "config.json");
  EXPECT_TRUE(parsed.run.debug);
}

// Two whole numbers of pixels, each from 90 to 8192, and nothing else; anything else is refused with the reason.
TEST(Options, AWindowSizeIsTwoWholeNumbersWithinBounds) {
  const std::pair<const char*, std::optional<glm::ivec2>> cases[] = {
      {"90x8192", glm::ivec2(90, 8192)},
      {"8192x90", glm::ivec2(8192, 90)},
      {"89x960", std::nullopt},
      {"540x8193", std::nullopt},
      {"-540x960", std::nullopt},
      {"540x", std::nullopt},
      {"x960", std::nullopt},
      {"540x960x", std::nullopt},
      {"540x960.5", std::nullopt},
      {"540*960", std::nullopt},
  };
  for (const auto& [text, size] : cases) {
    const Parsed parsed = Parse({"--size", text});
    EXPECT_EQ(parsed.window.size, size) << text << (size ? ": a size within bounds was refused" : ": taken as a size");
    if (size) continue;
    EXPECT_THAT(parsed.error, testing::HasSubstr("is not a window size such as 540x960")) << text;
  }
}

}  // namespace
