#include "Sdk/JsonLinesFile.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Storage/Files.h"
#include "Support/EngineTest.h"

namespace {

using JsonLinesFileTest = EngineTest;

TEST_F(JsonLinesFileTest, StaysWithinItsLimitAndKeepsTheNewestRecordsWhole) {
  constexpr std::size_t kLimit = 400;
  const auto path = dataFolder.Path() / "events.jsonl";
  Sdk::JsonLinesFile file("events.jsonl", kLimit);
  for (int i = 0; i < 100; ++i) {
    file.Append({{"n", i}, {"text", "two\nlines \xff"}});
    ASSERT_LE(file_size(path), kLimit);
  }

  std::vector<int> kept;
  std::istringstream lines(*Files::Read(path));
  for (std::string line; std::getline(lines, line);) kept.push_back(nlohmann::json::parse(line)["n"]);
  ASSERT_GE(kept.size(), 5u);
  EXPECT_EQ(kept.back(), 99);
  EXPECT_EQ(kept.front(), 100 - std::ssize(kept));
}

TEST_F(JsonLinesFileTest, ARefusedWriteIsLoggedOnce) {
  create_directory(dataFolder.Path() / "taken");
  Sdk::JsonLinesFile file("taken");
  file.Append(1);
  file.Append(2);
  EXPECT_EQ(Log::ErrorCount(), 1);
}

}  // namespace
