#include "Engine/Storage/Preferences.h"

#include <sys/resource.h>

#include <csignal>

#include "Engine/Storage/Files.h"
#include "Support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

// While this lives no file grows beyond a few bytes, not even for root.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit tiny{4, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public EngineTest {
 protected:
  std::vector<std::string> ContentsOfFolder() const {
    std::vector<std::string> contents;
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) contents.push_back(*Files::Read(entry));
    return contents;
  }

  const fs::path file = dataFolder.Path() / Preferences::kFileName;
};

TEST_F(PreferencesTest, ValuesOutliveTheRunAndKeepTheirKind) {
  Preferences::SetInt("wins", -3);
  Preferences::SetFloat("seconds", 0.1f);
  Preferences::SetString("scene", "Меню \"1\"\n");
  Preferences::SetString("broken", "\xFF");
  Preferences::SetInt("gone", 1);
  Preferences::Delete("gone");
  Relaunch();

  EXPECT_EQ(Preferences::GetInt("wins"), -3);
  EXPECT_EQ(Preferences::GetFloat("seconds"), 0.1f);
  EXPECT_EQ(Preferences::GetString("scene"), "Меню \"1\"\n");
  EXPECT_FALSE(Preferences::Has("gone"));
  EXPECT_EQ(Preferences::GetInt("scene", 7), 7);
  EXPECT_EQ(Preferences::GetString("wins", "none"), "none");
}

TEST_F(PreferencesTest, GoingToTheBackgroundWritesChangesAndOnlyChanges) {
  Preferences::SetInt("wins", 1);
  runtime->SetInBackground(true);
  ASSERT_TRUE(fs::remove(file));

  Preferences::SetInt("wins", 1);
  Preferences::Delete("absent");
  Preferences::Save();
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferencesTest, EveryDamagedFileIsReportedAndKept) {
  const std::vector<std::string> damaged{R"({"wins": 4, "Aud)", "\x01\xFE garbage", "", "[4]", R"({"wins": [4]})"};
  for (const std::string& text : damaged) {
    Relaunch();
    ASSERT_FALSE(Files::Replace(file, text));
    EXPECT_EQ(Preferences::GetInt("wins", -1), -1);
    EXPECT_TRUE(Logged("is damaged")) << text;
    Preferences::SetInt("wins", 1);
  }
  Relaunch();
  EXPECT_EQ(Preferences::GetInt("wins"), 1);
  EXPECT_THAT(ContentsOfFolder(), testing::IsSupersetOf(damaged));
}

TEST_F(PreferencesTest, ARefusedWriteLeavesTheOldFileAndIsTriedAgain) {
  Preferences::SetInt("wins", 1);
  Preferences::Save();
  const auto before = ContentsOfFolder();

  Preferences::SetInt("wins", 2);
  {
    const FullDisk fullDisk;
    Preferences::Save();
  }
  EXPECT_TRUE(Logged("Cannot write"));
  EXPECT_EQ(ContentsOfFolder(), before);

  Relaunch();
  EXPECT_EQ(Preferences::GetInt("wins"), 2);
}

TEST_F(PreferencesTest, WithNoUsableDataFolderValuesLastForTheRun) {
  settings.dataDir = "/dev/null/data";
  Relaunch();
  Preferences::SetInt("wins", 1);
  Preferences::Save();
  EXPECT_TRUE(Logged("Cannot write"));
  EXPECT_EQ(Preferences::GetInt("wins"), 1);
}

}  // namespace
