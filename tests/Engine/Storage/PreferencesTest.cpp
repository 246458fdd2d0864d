/*
 * Runs preferences through restarts, damaged files, failing writes and kills, and looks at both
 * the values and the files in the data folder. Values are changed in memory; Save starts a write
 * without waiting, Flush has it done before the test goes on, and Relaunch ends the run, saving
 * what is pending, and starts another. A write goes to a draft beside the file first, so the tests
 * count files to catch a draft in progress or left behind.
 */
#include "Engine/Storage/Preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <random>
#include <thread>

#include "Engine/Storage/Files.h"
#include "Engine/Storage/JsonValue.h"
#include "Support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

// While this lives no file grows beyond a few bytes, not even for root.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it was, because a process without privileges could not raise it
    // again afterwards.
    const rlimit tiny{4, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    // The limit goes before the handler, so at no moment can a write exceed it with the signal's
    // old action in force.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // With the signal ignored, a write beyond the limit fails with an error instead of ending the
  // process. As a member initializer this runs before the constructor's body sets the limit.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public EngineTest {
 protected:
  std::vector<std::string> ContentsOfFolder() const {
    std::vector<std::string> contents;
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) contents.push_back(*Files::Read(entry));
    return contents;
  }

  std::ptrdiff_t FilesInFolder() const { return std::distance(fs::directory_iterator(dataFolder.Path()), {}); }

  const fs::path file = dataFolder.Path() / Preferences::kFileName;
};

TEST_F(PreferencesTest, ValuesOutliveTheRunAndKeepTheirKind) {
  Preferences::SetInt("wins", -3);
  Preferences::SetFloat("seconds", 0.1f);
  Preferences::SetString("scene", "Меню \"1\"\n");
  // Not valid UTF-8. It must not keep the other values from being saved.
  Preferences::SetString("broken", "\xFF");
  Preferences::SetInt("gone", 1);
  Preferences::Delete("gone");
  Relaunch();

  EXPECT_EQ(Preferences::GetInt("wins"), -3);
  EXPECT_EQ(Preferences::GetFloat("seconds"), 0.1f);
  EXPECT_EQ(Preferences::GetString("scene"), "Меню \"1\"\n");
  EXPECT_FALSE(Preferences::Has("gone"));
  // A value of another kind counts as absent: text is not read as a number, nor a number as text.
  EXPECT_EQ(Preferences::GetInt("scene", 7), 7);
  EXPECT_EQ(Preferences::GetString("wins", "none"), "none");
}

TEST_F(PreferencesTest, GoingToTheBackgroundWritesChangesAndOnlyChanges) {
  Preferences::SetInt("wins", 1);
  runtime->SetInBackground(true);
  // Remove returns true only if the file was there, so this also proves that it was written by the
  // time the call above returned.
  ASSERT_TRUE(fs::remove(file));

  // The same value again and the deletion of an unknown key are no changes, so Save has nothing to
  // write and the file stays away.
  Preferences::SetInt("wins", 1);
  Preferences::Delete("absent");
  Preferences::Save();
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferencesTest, EveryDamagedFileIsReportedAndKept) {
  const std::string oversized = R"({"wins": 4, "more": ")" + std::string(1 << 20, 'x') + "\"}";
  // Cut short, not JSON, empty, not an object, a value of no supported kind, text after a NUL, and
  // more than a mebibyte. Some of these hold a readable 4 that must still not be used.
  const std::vector<std::string> damaged{R"({"wins": 4, "Aud)",
                                         "\x01\xFE garbage",
                                         "",
                                         "[4]",
                                         R"({"wins": [4]})",
                                         std::string("{\"wins\": 4}\0\"", 13),
                                         oversized};
  for (const std::string& text : damaged) {
    Relaunch();
    // Must follow Relaunch, which saves the 1 set in the last round. The damage is still noticed
    // because values are read at first use and not at launch.
    ASSERT_FALSE(Files::Replace(file, text));
    EXPECT_EQ(Preferences::GetInt("wins", -1), -1);
    EXPECT_TRUE(Logged("is damaged")) << text;
    Preferences::SetInt("wins", 1);
  }
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("wins"), 1);
  // Saving the new value must not cost the damaged text, so all seven are still somewhere in the
  // folder beside the current file.
  EXPECT_THAT(ContentsOfFolder(), testing::IsSupersetOf(damaged));
}

TEST_F(PreferencesTest, ASaveIsWrittenWithoutWaitingForItAndTheNewestOfManyWins) {
  for (int wins = 1; wins <= 100; ++wins) {
    Preferences::SetInt("wins", wins);
    Preferences::Save();
  }
  // Polls for at least ten seconds before giving up. Calling Flush would hide a Save that never
  // writes by itself. A file not there yet parses as missing and gives 0, so the loop goes on.
  for (int look = 0; look < 10'000 && JsonValue::Parse(Files::Read(file).value_or(""))["wins"].Int() != 100; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(ContentsOfFolder(), std::vector<std::string>{"{\n  \"wins\": 100\n}\n"}) << "no draft is left behind";
}

TEST_F(PreferencesTest, ARefusedWriteLeavesTheOldFileAndIsTriedAgain) {
  Preferences::SetInt("wins", 1);
  Preferences::Flush();
  const auto before = ContentsOfFolder();

  Preferences::SetInt("wins", 2);
  {
    const FullDisk fullDisk;
    Preferences::Save();
    // The write has to be tried while the limit holds, that is, before the block ends.
    Preferences::Flush();
  }
  EXPECT_TRUE(Logged("Cannot write"));
  EXPECT_EQ(ContentsOfFolder(), before);

  Relaunch();
  // The refused change stayed pending, and the end of the run wrote it.
  EXPECT_EQ(Preferences::GetInt("wins"), 2);
}

// Large enough that a write takes many steps, and different for each count.
std::string Padding(int count) { return std::string(100'000 + count % 1'000, static_cast<char>('a' + count % 26)); }

// Starts as the app would, and then writes the preferences again and again, counting, until it is killed.
[[noreturn]] void WriteUntilKilled() {
  for (int count = Preferences::GetInt("count") + 1;; ++count) {
    Preferences::SetInt("count", count);
    Preferences::SetString("padding", Padding(count));
    Preferences::Save();
  }
}

TEST_F(PreferencesTest, AKillDuringAWriteLeavesTheOldFileOrTheNewAndTheNextStartSweepsUp) {
  constexpr int kKills = 200;
  // A valid start, so that a kill before the first write also leaves a file that passes the checks
  // below.
  ASSERT_FALSE(Files::Replace(file, fmt::format(R"({{"count": 0, "padding": "{}"}})", Padding(0))));

  std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
  int lastCount = 0, midWrite = 0, afterAWrite = 0;
  for (int round = 0; round < kKills; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child never returns from this call, so it cannot run on into the checks meant for the
    // parent.
    if (writer == 0) WriteUntilKilled();
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(500, 30'000)(random)));
    // On a fast disk a write is over in a moment, so three kills in four wait for a draft to appear.
    for (int look = 0; round % 4 && look < 100'000 && FilesInFolder() < 2; ++look) {
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const JsonValue stored = JsonValue::Parse(Files::Read(file).value_or(""));
    // A file that is gone or does not parse gives -1, which is below any lastCount.
    const int count = stored["count"].Int(-1);
    ASSERT_GE(count, lastCount) << "after kill " << round;
    // The padding follows from the count, so a mixture of two writes would not match.
    ASSERT_EQ(stored["padding"].Text(), Padding(count)) << "after kill " << round;
    afterAWrite += count > lastCount;
    lastCount = count;

    // One file and at most one draft. Each writer may leave a draft when killed, so the next must
    // clear it away at its start.
    ASSERT_LE(FilesInFolder(), 2) << "drafts pile up";
    midWrite += FilesInFolder() == 2;
  }
  EXPECT_FALSE(Logged("is damaged"));
  // Else the kills did not come while the file was being written, or found only the old file.
  EXPECT_GE(midWrite, kKills / 4);
  EXPECT_GE(afterAWrite, kKills / 10);
  RecordProperty("KillsDuringAWrite", midWrite);
  RecordProperty("KillsAfterAWrite", afterAWrite);
}

// With a limit on the size of a file (ulimit -f), a write beyond it would end the game by a signal, unheard.
TEST_F(PreferencesTest, AWriteBeyondTheUsersFileSizeLimitFailsWithAnErrorAndTheGameGoesOn) {
  // An exit code of its own tells a logged failure from a write that passed unnoticed, which exits
  // with 0.
  constexpr int kSaidSo = 7;
  const std::string old = R"({"wins": 1})";
  ASSERT_FALSE(Files::Replace(file, old));

  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    std::signal(SIGXFSZ, SIG_DFL);  // as a new process starts
    // Set in the child alone. The hard limit is lowered too, so an unprivileged game cannot get
    // round it by raising the soft one.
    const rlimit small{100, 100};
    setrlimit(RLIMIT_FSIZE, &small);
    // Follows the reset of the signal, so surviving depends on what the launch itself sets up.
    Relaunch();
    Preferences::SetString("padding", std::string(1000, 'x'));
    Preferences::Flush();
    // Leaves at once, without running the exit handlers and test teardown copied from the parent.
    _exit(Logged("Cannot write") ? kSaidSo : 0);
  }
  int status = 0;
  waitpid(game, &status, 0);
  EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status) << " (" << strsignal(WTERMSIG(status))
                                    << ")";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kSaidSo) << "no error was logged";
  EXPECT_EQ(Files::Read(file), old);
}

TEST_F(PreferencesTest, WithNoUsableDataFolderValuesLastForTheRun) {
  // /dev/null is not a folder, so nothing can be created below it, not even by root.
  settings.dataDir = "/dev/null/data";
  Relaunch();
  Preferences::SetInt("wins", 1);
  Preferences::Flush();
  EXPECT_TRUE(Logged("Cannot write"));
  EXPECT_EQ(Preferences::GetInt("wins"), 1);
}

}  // namespace
