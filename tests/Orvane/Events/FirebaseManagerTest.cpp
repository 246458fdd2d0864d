#include "Orvane/Events/FirebaseManager.h"

#include "Engine/Host/Device.h"
#include "Engine/Storage/Files.h"
#include "Orvane/Events/BaseEventSender.h"
#include "Orvane/Events/ButtonTapEvent.h"
#include "Orvane/Events/FirebaseEventSender.h"
#include "Orvane/Events/NetworkDisconnectionEventSender.h"
#include "Orvane/Events/OnANREventSender.h"
#include "Orvane/Events/OnLowMemoryEventSender.h"
#include "Sdk/Firebase/LocalFirebase.h"
#include "Sdk/Providers.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

using Sdk::LocalFirebase;
using Sdk::Outcome;
using testing::ElementsAre;

// Consents and events share one list, so tests can check their order relative to each other. The
// overrides don't call the base class, so events logged here don't reach the events file.
struct RecordingFirebase : LocalFirebase {
  void GrantConsent(Consent consent) override { calls.push_back(std::to_string(static_cast<int>(consent))); }
  void LogEvent(const std::string& name, const std::vector<Parameter>&) override { calls.push_back(name); }

  std::vector<std::string> calls;
};

// Notes each event that reaches it, after its own name.
struct RecordingSender : BaseEventSender {
  void Send(const std::string& eventName, const std::vector<EventManager::Parameter>& parameters) override {
    sent->push_back(fmt::format("{} {} {}", name, eventName, parameters.size()));
  }
  void Send(const std::string& eventName) override { sent->push_back(fmt::format("{} {}", name, eventName)); }

  std::string name;
  // Borrowed, not owned: it must be set before the first event and outlive the sender. Several
  // senders may share one list, which then shows the order between them.
  std::vector<std::string>* sent = nullptr;
};

struct FirebaseManagerTest : EngineTest {
  static FirebaseManager& AddManager() { return Scenes::Root().AddChild("Firebase").Add<FirebaseManager>(); }

  // The file is written and the setting changed before the relaunch, so the new run fetches these
  // values. Three frames are enough for the fetch to end, whether it succeeds or fails.
  FirebaseManager& LaunchWith(const std::string& configuration) {
    settings.remoteConfig = dataFolder.Path() / "given.json";
    // The result is true in a condition when writing failed.
    EXPECT_FALSE(Files::Replace(settings.remoteConfig, configuration));
    Relaunch();
    auto& manager = AddManager();
    RunFrames(3);
    return manager;
  }
};

TEST_F(FirebaseManagerTest, EventsWaitForTheDependencyCheckButNotForTheFetch) {
  auto& firebase = Sdk::Use<Sdk::Firebase, RecordingFirebase>();
  LocalFirebase::kFetch.Set(Outcome::Hang);
  auto& manager = AddManager();
  manager.LogEvent("before");
  RunFrames();
  manager.LogEvent("checking", "a", "b");
  // Neither the event logged before the first frame nor the one logged during the check has gone
  // out yet.
  EXPECT_THAT(firebase.calls, ElementsAre());

  RunSeconds(5);
  manager.LogEvent("fetching");
  // The held events leave first, in the order they were logged, then the four consents, and after
  // that events pass straight through.
  EXPECT_THAT(firebase.calls, ElementsAre("before", "checking", "0", "1", "2", "3", "fetching"));
  EXPECT_EQ(manager.initializationStatus(), InitializationStatus::PENDING);
}

TEST_F(FirebaseManagerTest, EachStartHoldsEventsDuringItsOwnCheckAndPassesAgain) {
  const auto& firebase = Sdk::Use<Sdk::Firebase, RecordingFirebase>();
  auto& manager = AddManager();
  int passes = 0;
  manager.OnInitializationPass.Add(*this, [&passes] { ++passes; });
  RunSeconds(1);
  ASSERT_EQ(passes, 1);

  manager.StartInitialization();
  // The status falls back at once, before another frame has run.
  EXPECT_EQ(manager.initializationStatus(), InitializationStatus::PENDING);
  manager.LogEvent("during the second check");
  EXPECT_EQ(std::ranges::count(firebase.calls, "during the second check"), 0) << "a new start checks again, and holds";
  RunSeconds(1);
  EXPECT_EQ(std::ranges::count(firebase.calls, "during the second check"), 1);
  // The listener was added once and hears the second pass too.
  EXPECT_EQ(passes, 2);
}

TEST_F(FirebaseManagerTest, AFailureAtEitherStepIsLoggedAndRetried) {
  const auto& firebase = Sdk::Use<Sdk::Firebase, RecordingFirebase>();
  LocalFirebase::kDependencyCheck.Set(Outcome::Fail);
  LocalFirebase::kFetch.Set(Outcome::Fail);
  auto& manager = AddManager();
  manager.LogEvent("held");
  RunSeconds(1);
  EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: Unavailable"));
  // No consent is in the list, as that step follows a check that succeeded.
  EXPECT_THAT(firebase.calls, ElementsAre("held")) << "a failed check still hands over the events that it held";

  LocalFirebase::kDependencyCheck.Set(Outcome::Succeed);
  // The manager starts again by itself; the test only changes the outcome that the next attempt
  // will meet.
  RunSeconds(2);
  EXPECT_TRUE(Logged("RemoteConfig status: Failure\nFailure Reason:Error"));

  LocalFirebase::kFetch.Set(Outcome::Succeed);
  // Counted from the beginning, the manager is still down at 5.9 seconds and up by 6.4. That fits
  // a wait of about three seconds after each failure, with attempts near 0, 3 and 6.
  RunSeconds(2.9);
  EXPECT_FALSE(manager.IsInitialized());
  RunSeconds(0.5);
  EXPECT_TRUE(manager.IsInitialized());
}

// A fetch that has not ended by the time it answers is no success either, and has no reason to give.
TEST_F(FirebaseManagerTest, AFetchStillPendingFailsWithItsStatusAlone) {
  // Sets the status and reason that a failing fetch reports.
  Sdk::Use<Sdk::Firebase, LocalFirebase>().failedFetch = {Sdk::Firebase::FetchStatus::Pending, ""};
  LocalFirebase::kFetch.Set(Outcome::Fail);
  auto& manager = AddManager();
  RunSeconds(1);
  EXPECT_TRUE(Logged("RemoteConfig status: Pending")) << "the status of the fetch";
  EXPECT_FALSE(Logged("Failure Reason")) << "a reason that only a failure has";
  EXPECT_EQ(manager.initializationStatus(), InitializationStatus::FAIL);
}

TEST_F(FirebaseManagerTest, ValuesReadAsTextAndOutlastARunWhoseFetchFails) {
  auto& manager = LaunchWith(R"({"text": "hi", "record": {"a": [1]}, "nothing": null})");
  EXPECT_TRUE(manager.IsInitialized());
  // Values that are not text come back as compact JSON, without the space that the source had.
  EXPECT_EQ(manager.GetValue("record"), R"({"a":[1]})");
  // A null and a missing key both read as empty text, and joining them checks the two at once.
  EXPECT_EQ(manager.GetValue("nothing") + manager.GetValue("absent"), "");

  // Valid JSON, but not an object, so the fetch fails and the value from the previous run is still
  // there to read.
  auto& failed = LaunchWith(R"(["not", "an", "object"])");
  EXPECT_EQ(failed.initializationStatus(), InitializationStatus::FAIL);
  EXPECT_EQ(failed.GetValue("text"), "hi");
}

TEST_F(FirebaseManagerTest, EachSenderGetsEveryEventOnceInTheirOrder) {
  std::vector<std::string> sent;
  auto& object = Scenes::Root().AddChild("Events");
  auto& events = object.Add<EventManager>();
  for (const char* name : {"first", "second"}) {
    auto& sender = object.Add<RecordingSender>();
    sender.name = name;
    sender.sent = &sent;
    events.eventSenders.push_back(sender);
  }
  events.Send("bare");
  events.Send("one", "key", "value");
  // An event reaches both senders before the next one starts. The number is the count of
  // parameters, and the event without parameters takes the shorter overload, which writes none.
  EXPECT_THAT(sent, ElementsAre("first bare", "second bare", "first one 1", "second one 1"));
}

TEST_F(FirebaseManagerTest, EventsFanOutToTheFileWithTheirTypes) {
  auto& object = AddManager().Object();
  auto& events = object.Add<EventManager>();
  events.eventSenders = {object.Add<FirebaseEventSender>()};
  object.Add<OnLowMemoryEventSender>();
  auto& button = object.AddChild("Play").Add<Button>();
  button.Object().Add<ButtonTapEvent>("Play", "Menu");
  // Lets the components start and attach to the button and the device before anything is raised.
  RunFrames();

  button.onClick.Raise();
  object.Add<NetworkDisconnectionEventSender>().OnConnectionLost();
  EXPECT_TRUE(Logged("[NetworkDisconnectionEventSender] Event sent: 'no_internet_connection'"));
  // Numbers keep their type in the file, 2.0 with its fraction and 3 without, whereas the ANR
  // count below is sent as text.
  events.Send("mixed", {{"double", 2.0}, {"long", 3}, {"text", "x"}});
  object.Add<OnANREventSender>().OnANRDetected(4);
  Device::Current().memoryMegabytes = 2560;
  Device::Current().model = "Slate";
  Device::Current().onLowMemory.Raise();
  // The second warning adds no line to the file: a sender reports low memory once.
  Device::Current().onLowMemory.Raise();
  RunFrames();
  // The file holds one JSON object per line. The line breaks inside the raw string belong to the
  // expected text, so its lines can't be indented.
  EXPECT_EQ(Files::Read(dataFolder.Path() / LocalFirebase::kEventsFile),
            R"({"event":"button_tap","parameters":{"button_name":"Play","button_screen_name":"Menu"}}
{"event":"no_internet_connection","parameters":{}}
{"event":"mixed","parameters":{"double":2.0,"long":3,"text":"x"}}
{"event":"ANR","parameters":{"count":"4"}}
{"event":"low_memory","parameters":{"action":"none","memory":"2","model":"Slate"}}
)");
}

// The memory is sent in whole gigabytes, a half going to the even neighbour.
TEST_F(FirebaseManagerTest, TheLowMemoryEventRoundsTheGigabytesHalfToEven) {
  auto& object = AddManager().Object();
  object.Add<EventManager>().eventSenders = {object.Add<FirebaseEventSender>()};
  Device::Current().model = "Slate";
  for (const int megabytes : {2560, 3584, 3072}) {
    // A new sender for each size, because one that has already reported stays silent. If the
    // earlier ones spoke again, the three warnings would give 1 + 2 + 3 = 6 lines instead of 3.
    object.AddChild("Warned").Add<OnLowMemoryEventSender>();
    RunFrames();
    Device::Current().memoryMegabytes = megabytes;
    Device::Current().onLowMemory.Raise();
  }
  RunFrames();
  EXPECT_EQ(Files::Read(dataFolder.Path() / LocalFirebase::kEventsFile),
            R"({"event":"low_memory","parameters":{"action":"none","memory":"2","model":"Slate"}}
{"event":"low_memory","parameters":{"action":"none","memory":"4","model":"Slate"}}
{"event":"low_memory","parameters":{"action":"none","memory":"3","model":"Slate"}}
)") << "2.5 GB is 2, 3.5 GB is 4";
}

}  // namespace
}  // namespace Orvane
