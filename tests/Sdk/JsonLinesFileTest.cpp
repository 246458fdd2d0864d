/*
 * Checks a size-limited file of JSON records, one to a line, against a real data folder. Most
 * tests first put something at or beside the file's path, such as a directory, an oversized file,
 * a leftover draft, a pipe or a link. They then create the JsonLinesFile, usually append to it,
 * and judge the result by what is on disk and in the log.
 */
#include "Sdk/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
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
    // The line break has to be escaped to keep the record on one line, and the byte 0xff is not
    // valid UTF-8, which the JSON library by default refuses to write.
    file.Append({{"n", i}, {"text", "two\nlines \xff"}});
    ASSERT_LE(file_size(path), kLimit);
  }

  std::vector<int> kept;
  std::istringstream lines(*Files::Read(path));
  // Parsing throws on a broken line, so a record cut in half by a trim fails the test.
  for (std::string line; std::getline(lines, line);) kept.push_back(nlohmann::json::parse(line)["n"]);
  ASSERT_GE(kept.size(), 5u);
  EXPECT_EQ(kept.back(), 99);
  // With 8 records kept, the first has to be 92: trimming drops the oldest and leaves no gap
  // before 99.
  EXPECT_EQ(kept.front(), 100 - std::ssize(kept));
}

TEST_F(JsonLinesFileTest, ARefusedWriteIsLoggedOnce) {
  // A directory under the file's name makes both appends fail, yet one error line is expected.
  create_directory(dataFolder.Path() / "taken");
  Sdk::JsonLinesFile file("taken");
  file.Append(1);
  file.Append(2);
  EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(JsonLinesFileTest, AFileThatHasOutgrownItsLimitIsSetAsideUnread) {
  const auto path = dataFolder.Path() / "events.jsonl";
  const std::string foreign(1 << 20, 'x');
  // Replace gives an error when it fails, hence ASSERT_FALSE for success.
  ASSERT_FALSE(Files::Replace(path, foreign));
  Sdk::JsonLinesFile("events.jsonl", 400).Append(1);
  EXPECT_EQ(Files::Read(path), "1\n");
  // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
  EXPECT_TRUE(Files::Read(dataFolder.Path() / "events.jsonl.damaged") == foreign);
  EXPECT_TRUE(Logged("is over 400 bytes and is kept as"));
}

TEST_F(JsonLinesFileTest, TheDraftsOfTrimsCutShortAreSweptUp) {
  const auto draft = dataFolder.Path() / "events.jsonl.draft-Ab12Cd";
  ASSERT_FALSE(Files::Replace(draft, "1\n"));
  // Creating the object is enough to sweep the draft; nothing is appended.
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
  // The same object appends again, so the permissions have to be narrowed on a later write too,
  // not just when the file is created.
  file.Append(2);
  EXPECT_EQ(status(path).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A pipe there would hold the app up for good, and a link would have it write, and open to its owner alone, a file
// elsewhere. Each is refused with an error line, and what a link leads to is left as it was.
TEST_F(JsonLinesFileTest, APipeOrALinkInItsPlaceIsNeitherWaitedOnNorFollowed) {
  namespace fs = std::filesystem;
  const auto path = dataFolder.Path() / "events.jsonl";
  const TempFolder elsewhere;
  const fs::path target = elsewhere.Path() / "target", pipe = elsewhere.Path() / "pipe";
  ASSERT_FALSE(Files::Replace(target, "theirs\n"));
  // Others may read the target, so narrowing the permissions through the link would show.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
  int reading = -1;  // an end that something holds open

  // The two pipes fail in different ways: opening one for writing without a reader blocks, or is
  // refused if non-blocking, while one with a reader opens normally and has to be recognised by
  // its type.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a pipe", [&] { mkfifo(path.c_str(), S_IRUSR | S_IWUSR); }},
      {"a pipe that is read",
       [&] { mkfifo(path.c_str(), S_IRUSR | S_IWUSR), reading = open(path.c_str(), O_RDONLY | O_NONBLOCK); }},
      {"a link to a file", [&] { fs::create_symlink(target, path); }},
      {"a link to a pipe", [&] { fs::create_symlink(pipe, path); }},
  };
  for (const auto& [name, make] : cases) {
    Relaunch();
    // Removes a link itself and not its target, and clears the path, since neither mkfifo nor
    // create_symlink replaces what is there.
    fs::remove(path);
    make();
    Sdk::JsonLinesFile file("events.jsonl");
    // Appends on another thread, so that a blocked open shows up as a timeout here instead of
    // hanging the test.
    auto appended = std::async(std::launch::async, [&file] { file.Append({{"n", 1}}); });
    if (appended.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
      const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);  // lets it go, so that the test can end
      appended.wait();
      close(reader);
      ADD_FAILURE() << name << ": adding to the file waits for a reader";
    }
    EXPECT_TRUE(Logged("Could not add to " + path.string() + ": Not a regular file")) << name;
    EXPECT_EQ(Files::Read(target), "theirs\n") << name;
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read)
        << name;
    // Resetting to -1 keeps later cases from closing the same descriptor again.
    if (reading >= 0) close(std::exchange(reading, -1));
  }
}

}  // namespace
