// The whole app against a real server that answers well, badly or not at all.
#include "Orvane/Events/FirebaseManager.h"
#include "Support/AppTest.h"
#include "Support/TestServer.h"

using Orvane::InitializationStatus;
using testing::HasSubstr;

namespace {

using enum TestServer::Manner;

const TestServer::Reply kGood{.body = R"({"AdSettings": {"TimeNoAds": 77}})"};
constexpr double kMenuSeconds = 2, kLongestRetrySeconds = 65;
constexpr float kFetchSeconds = 0.5f;

struct Case {
  const char* name;
  std::optional<TestServer::Reply> reply;  // with none, the connection is refused
  bool passes;
  const char* logged;
};

// The good row has to stay first, because the retry check reads its logged text through kCases[0];
// its 77 is the TimeNoAds value in kGood. WrongTypes passes since its body is still a JSON object:
// the fetch succeeds, and the unusable value is reported when it is read.
const Case kCases[] = {
    {"Good", kGood, true, "NoAds time. high-end: 77"},
    {"WrongTypes",
     {{.body = R"({"AdSettings": [1], "CollapsibleSettings": true, "games_settings": 7})"}},
     true,
     "ERROR retrieving json from RemoteConfig with key 'AdSettings'"},
    {"NotFound", {{.status = 404}}, false, "404"},
    {"NoContent", {{.status = 204}}, false, "204"},
    {"Malformed", {{.body = R"({"AdSettings": {)"}}, false, "Not a JSON object"},
    {"Huge", {{.manner = Flood}}, false, "RemoteConfig status: Failure"},
    {"Hang", {{.manner = Hang}}, false, "RemoteConfig status: Failure"},
    {"Refused", std::nullopt, false, "RemoteConfig status: Failure"},
};

struct RemoteConfig : AppTest, testing::WithParamInterface<Case> {
  static InitializationStatus Status() { return Orvane::FirebaseManager::Instance()->initializationStatus(); }

  // Returns at once if the status is anything but PENDING, so a caller expecting a new answer must
  // first see the old one go.
  InitializationStatus AwaitAnswer() {
    EXPECT_TRUE(AwaitNetwork(App().GetRuntime(), [] { return Status() != InitializationStatus::PENDING; }));
    return Status();
  }

  TestServer server;
  std::string log;
};

TEST_P(RemoteConfig, TheMenuIsOnTimeAndPlayableAndAFailedStartIsTriedAgain) {
  const Case& row = GetParam();
  options.run.remoteConfig = row.reply ? server.Serve("/config", *row.reply) : TestServer::RefusingUrl();
  options.run.remoteConfigTimeoutSeconds = kFetchSeconds;  // one that never answers is given up sooner
  // Listening starts before the launch, so that lines logged during startup are caught as well.
  options.beforeLaunch = [this] {
    Log::OnLine().Add(*this, [this](Log::Level, const std::string& line) { log += line + '\n'; });
  };
  // The same two seconds hold for every row, so a server that hangs must not delay the menu.
  EXPECT_TRUE(App().Until([] { return Scenes::ActiveName() == GameManager::kMenuScene; }, kMenuSeconds));
  Start(Catalogue().gamesInfo.front().game);

  EXPECT_EQ(AwaitAnswer(), row.passes ? InitializationStatus::PASS : InitializationStatus::FAIL);
  EXPECT_THAT(log, HasSubstr(row.logged));
  if (row.passes) return;

  EXPECT_THAT(log, HasSubstr("[FirebaseManager.Initialize]: RETRY after 2 seconds"));
  // The same address now answers well, which mends every failed row but Refused, whose URL is not
  // served here.
  server.Serve("/config", kGood);
  // Waits for the retry to begin. Without this, AwaitAnswer would find the old FAIL and return it
  // as the new answer.
  EXPECT_TRUE(App().Until([] { return Status() != InitializationStatus::FAIL; }, kLongestRetrySeconds));
  EXPECT_EQ(AwaitAnswer(), row.reply ? InitializationStatus::PASS : InitializationStatus::FAIL);
  // A refused connection fails again, and the wait before the next try has to grow from 2 seconds
  // to 4.
  EXPECT_THAT(log, HasSubstr(row.reply ? kCases[0].logged : "RETRY after 4 seconds"));
}

INSTANTIATE_TEST_SUITE_P(, RemoteConfig, testing::ValuesIn(kCases), [](const auto& row) { return row.param.name; });

}  // namespace
