/*
 * Checks the edges of reading and writing files in a temporary folder: a pipe in place of a file,
 * the size limit of a read, and the modes of what a write creates. Failures come back as an error
 * code, so an EXPECT_FALSE around a write means that it succeeded.
 */
#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Storage/TempFolder.h"
#include "Support/Pipes.h"

namespace fs = std::filesystem;

namespace {

struct FilesTest : testing::Test {
  // Declared first because the paths below are built from it.
  TempFolder folder;
  const fs::path pipe = folder.Path() / "pipe";
  const fs::path link = folder.Path() / "link";

  FilesTest() {
    mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
    fs::create_symlink(pipe, link);
  }
};

TEST_F(FilesTest, APipeIsReadAsNoFileAndNeverWaitedOnEvenThroughALink) {
  for (const fs::path& path : {pipe, link}) {
    // Starts with a value, so the nullopt expected below can only come from a read that ran to its
    // end.
    std::optional<std::string> read = "unset";
    std::error_code error;
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here.
    EXPECT_TRUE(OverAtOnce(pipe, [&] { read = Files::Read(path, Files::kLargestRead, error); }))
        << path.filename() << ": reading waits for a writer";
    EXPECT_EQ(read, std::nullopt) << path.filename();
    EXPECT_EQ(error, Files::NotARegularFile()) << path.filename() << ": " << error.message();
  }
}

TEST_F(FilesTest, AReadStopsAtItsLimitUnreadAndSaysSo) {
  const fs::path huge = folder.Path() / "huge";
  ASSERT_FALSE(Files::Replace(huge, ""));
  fs::resize_file(huge, std::uintmax_t{64} << 30);  // sparse, so it takes no room

  std::error_code error;
  EXPECT_EQ(Files::Read(huge, Files::kLargestRead, error), std::nullopt);
  EXPECT_EQ(error, std::errc::file_too_large) << error.message();
  // The error code carries no number, so the limit is passed in again for the message.
  EXPECT_EQ(Files::Why(error, 100), "over 100 bytes");
  EXPECT_EQ(Files::Read(huge), std::nullopt) << "every read has a limit unless it names its own";

  fs::resize_file(huge, 100);
  // The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99. The grown file reads
  // as zeros.
  EXPECT_EQ(Files::Read(huge, 100, error), std::string(100, '\0'));
  EXPECT_EQ(Files::Read(huge, 99, error), std::nullopt);
}

// Under umask 000 the folders made on the way would be open to everyone.
TEST_F(FilesTest, TheFoldersThatAWriteMakesAreItsOwnersAloneAndTheOthersKeepTheirModes) {
  const auto mode = [](const fs::path& path) {
    return fmt::format("{:o}", static_cast<int>(fs::status(path).permissions()));
  };
  const std::pair<const char*, std::function<std::error_code(const fs::path&)>> writes[] = {
      {"replace", [](const fs::path& file) { return Files::Replace(file, "1"); }},
      {"append", [](const fs::path& file) { return Files::Append(file, "1"); }},
  };
  // Mode 750 differs from the 700 of new folders, so a write that touched this folder would show
  // at the end.
  fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  // The umask belongs to the whole process. The checks before it is restored are EXPECTs, since a
  // failed ASSERT would return early and leave it at 0 for later tests.
  const mode_t umaskBefore = umask(0);
  for (const auto& [name, write] : writes) {
    const fs::path made = folder.Path() / name;
    EXPECT_FALSE(write(made / "data" / "file")) << name;
    for (const fs::path& level : {made, made / "data"}) EXPECT_EQ(mode(level), "700") << name << ": " << level;
    EXPECT_EQ(mode(made / "data" / "file"), "600") << name;
  }
  umask(umaskBefore);
  EXPECT_EQ(mode(folder.Path()), "750") << "a folder that was there is not changed";
}

}  // namespace
