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

TEST_F(JsonLinesFileTest, AFileThatHasOutgrownItsLimitIsSetAsideUnread) {
  const auto path = dataFolder.Path() / "events.jsonl";
  const std::string foreign(1 << 20, 'x');
  ASSERT_FALSE(Files::Replace(path, foreign));
  Sdk::JsonLinesFile("events.jsonl", 400).Append(1);
  EXPECT_EQ(Files::Read(path), "1\n");
  EXPECT_TRUE(Files::Read(dataFolder.Path() / "events.jsonl.damaged") == foreign);
  EXPECT_TRUE(Logged("is over 400 bytes and is kept as"));
}

TEST_F(JsonLinesFileTest, TheDraftsOfTrimsCutShortAreSweptUp) {
  const auto draft = dataFolder.Path() / "events.jsonl.draft-Ab12Cd";
  ASSERT_FALSE(Files::Replace(draft, "1\n"));
  Sdk::JsonLinesFile file("events.jsonl");
  EXPECT_FALSE(exists(draft));
}

TEST_F(JsonLinesFileTest, OnlyItsOwnerMayReadIt) {
  const auto path = dataFolder.Path() / "events.jsonl";
  Sdk::JsonLinesFile file("events.jsonl");
  file.Append(1);
  EXPECT_EQ(status(path).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // As an older version made it.
  permissions(path, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
              std::filesystem::perm_options::add);
  file.Append(2);
  EXPECT_EQ(status(path).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
