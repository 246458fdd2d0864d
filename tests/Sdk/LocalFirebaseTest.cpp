#include "Sdk/Firebase/LocalFirebase.h"

#include "Engine/Storage/Files.h"
#include "Support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

struct LocalFirebaseTest : EngineTest {
  LocalFirebaseTest() {
    settings.virtualClock = true;  // so that a frame waits for the fetch
    Relaunch();
  }

  // Fetches the bundled values, and says whether the fetch passed.
  bool Fetch(Sdk::LocalFirebase& firebase) {
    std::optional<Sdk::Firebase::FetchStatus> status;
    firebase.FetchAndActivate(*this, [&status](Sdk::Firebase::FetchInfo info) { status = info.status; });
    for (int frame = 0; frame < 10 && !status; ++frame) RunFrames();
    return status == Sdk::Firebase::FetchStatus::Success;
  }

  const fs::path keptFile = dataFolder.Path() / Sdk::LocalFirebase::kActiveValuesFile;
};

// Kept values that a disk made huge are not read, neither when looked up before a fetch nor when a fetch compares
// them with its own; the fetch then replaces them. Having none kept yet is no error.
TEST_F(LocalFirebaseTest, HugeKeptValuesAreLeftUnreadAndReplacedByTheNextFetch) {
  EXPECT_EQ(Sdk::LocalFirebase().GetValue("key"), "");
  EXPECT_EQ(Log::ErrorCount(), 0) << "with no values kept yet";

  ASSERT_FALSE(Files::Replace(keptFile, R"({"key": "kept"})"));
  fs::resize_file(keptFile, std::uintmax_t{64} << 30);  // sparse, so it takes no room

  Sdk::LocalFirebase firebase;
  EXPECT_EQ(firebase.GetValue("key"), "");
  EXPECT_TRUE(Logged("The kept values are not read (" + keptFile.string() + ": over 1048576 bytes)"));
  EXPECT_TRUE(Fetch(firebase));
  EXPECT_LT(fs::file_size(keptFile), 1 << 20);
}

TEST_F(LocalFirebaseTest, TheDraftsThatAKilledFetchLeftAreSweptUp) {
  const fs::path drafts[] = {keptFile.string() + ".draft-Ab12Cd", keptFile.string() + ".draft-Ef34Gh"};
  for (const fs::path& draft : drafts) ASSERT_FALSE(Files::Replace(draft, "{}"));
  const fs::path other = dataFolder.Path() / "preferences.json.draft-Ab12Cd";  // not its own
  ASSERT_FALSE(Files::Replace(other, "{}"));

  Sdk::LocalFirebase firebase;
  for (const fs::path& draft : drafts) EXPECT_FALSE(fs::exists(draft)) << draft.filename();
  EXPECT_TRUE(fs::exists(other));
}

}  // namespace
