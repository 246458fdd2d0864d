/*
 * Runs popups that a remote JSON describes: which of them open at a given moment, what is counted
 * for their conditions, and how an ad waits for them. Begin writes the JSON, launches the engine
 * and builds the manager; Add then puts popups into the scene, and Settle runs the frames in which
 * they register. After that a test raises moments and looks at the returned count, the open
 * popups, the log or the recorded events. The counts live in Preferences and outlast a relaunch,
 * which some tests rely on.
 */
#include "Engine/Core/Time.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/Events/FirebaseEventSender.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Orvane/Popups/PopupTemplates.h"
#include "Orvane/RemoteConfigTools/Popups/ButtonForceOpenRemoteConfigPopup.h"
#include "Orvane/RemoteConfigTools/Popups/EnableObjectsIfRemotePopup.h"
#include "Orvane/RemoteConfigTools/Popups/RatePopup.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"
#include "Sdk/Firebase/LocalFirebase.h"
#include "Sdk/InAppReview/LocalInAppReview.h"
#include "Support/AdNetworksTest.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Manager = RemoteConfigPopupsManager;

// A count holds at its own number and then at further steps: 3 with a step of 2 gives 3, 5 and 7,
// so 4 fails. With a step of 0 or less, or none given, just the number itself holds. Minutes are a
// lower limit instead, so 10 holds and 9.99 does not. A set without conditions holds.
TEST(PopupConditionsTest, HoldAtTheirCountsAndStepsOnly) {
  struct Case {
    PopupConditions conditions;
    PopupCounters counters;
    bool holds;
  };
  const Case cases[] = {
      {{.session_count = 3, .session_step = 2}, {.sessions = 2}, false},
      {{.session_count = 3, .session_step = 2}, {.sessions = 3}, true},
      {{.session_count = 3, .session_step = 2}, {.sessions = 4}, false},
      {{.session_count = 3, .session_step = 2}, {.sessions = 7}, true},
      {{.session_count = 3, .session_step = 0}, {.sessions = 5}, false},
      {{.session_count = 3, .session_step = -4}, {.sessions = 3}, true},
      {{.games_played = 0, .games_step = 1}, {.games = 0}, true},
      {{.games_played = 0, .games_step = 1}, {.games = 41}, true},
      {{.games_played = 2}, {.games = 3}, false},
      {{.time_minutes = 10}, {.minutes = 9.99}, false},
      {{.time_minutes = 10}, {.minutes = 10}, true},
      {{}, {}, true},
      {{.session_count = 1, .time_minutes = 1, .games_played = 1}, {1, 2, 0}, false},
  };
  for (const auto& [conditions, counters, holds] : cases) {
    EXPECT_EQ(ConditionsHold(conditions, counters), holds)
        << conditions.session_count << "/" << conditions.session_step << " " << conditions.time_minutes << " "
        << conditions.games_played << "/" << conditions.games_step;
  }
}

struct RemotePopupsTest : AdNetworksTest {
  // The remote value of "popups"; empty leaves the bundled default.
  void Begin(const std::string& popups) {
    settings.remoteConfig = dataFolder.Path() / "given.json";
    // The value goes in as raw JSON, so a test can pass a number or a broken text where the list
    // belongs.
    const std::string values = popups.empty() ? "{}" : R"({"popups": )" + popups + "}";
    EXPECT_FALSE(Files::Replace(settings.remoteConfig, values));
    Launch();
    Build([this](GameObject& object) {
      AddPopupManager(object, kWhite);
      object.Add<FirebaseManager>();
      object.Add<EventManager>().eventSenders = {object.Add<FirebaseEventSender>()};
      manager = object.Add<Manager>();
      // One scene serves both as the place where a session starts and as the menu, so an arrival
      // at "Menu" can mean either.
      manager->appStartTargetScene = manager->menuSceneName = "Menu";
    }).KeepAcrossScenes();
  }

  RemoteConfigPopup& Add(const std::string& name, int priority = 0) {
    GameObject& root = Scenes::Root();
    auto frame = AddPopup(root, name, {.size = {200, 200}});
    auto& popup = frame.popup.Object().Add<RemoteConfigPopup>();
    popup._popup = frame.popup;
    // This name is matched with "name" in the JSON. The object's name may differ, as it does for
    // the rate prompt further down.
    popup._popupName = name;
    popup._priority = priority;
    return popup;
  }

  // The names run from the bottom of the stack to the top, so the popup opened last comes last.
  std::vector<std::string> Open() const { return PopupManager::Instance()->OpenPopupNames(); }
  // Before an event has been written there may be no file, and the text is then empty.
  std::string Events() const { return Files::Read(dataFolder.Path() / Sdk::LocalFirebase::kEventsFile).value_or(""); }

  // Begin replaces this, so in a test with several runs it refers to the manager of the latest
  // one.
  Ref<Manager> manager;
};

TEST_F(RemotePopupsTest, OnlyTheFirstOfTheHighestPriorityOpensAndTheCountSaysHowManyWereReady) {
  Begin(R"({"popups": [{"name": "A", "anyConditions": [{"game_moment": "back_to_menu"}]},
                       {"name": "B", "anyConditions": [{"game_moment": "back_to_menu"}]},
                       {"name": "C", "anyConditions": [{"game_moment": "back_to_menu"}]}]})");
  RemoteConfigPopup& a = Add("A", 5);
  Add("B", 5);
  RemoteConfigPopup& c = Add("C", 9);
  Settle();
  // B is ready as well, but it shares priority 5 with A and adds nothing to the count, so 2 stands
  // for A and C. C opens because 9 is the highest.
  EXPECT_EQ(manager->InvokeGameMoment(GameMoment::back_to_menu), 2);
  EXPECT_THAT(Open(), ElementsAre("C"));
  EXPECT_EQ(manager->InvokeGameMoment(GameMoment::back_to_menu), 1) << "the open one is not offered again";
  // A wins over B, its equal in priority, because it was added first.
  EXPECT_THAT(Open(), ElementsAre("C", "A"));

  a.popup().Close();
  c.popup().Close();
  Settle();
  manager->enqueuePopups = true;
  EXPECT_EQ(manager->InvokeGameMoment(GameMoment::back_to_menu), 2);
  EXPECT_TRUE(a.popup().isOpen() && c.popup().isOpen()) << "with enqueuePopups, every popup that is ready opens";
}

// P has one set that asks for 99 sessions at back_to_menu and one for after_ad that asks for
// nothing more. The second set holds, but it must not open P when another moment is raised.
TEST_F(RemotePopupsTest, OnlyTheSetsOfTheRaisedMomentAreTestedAndAnUnknownMomentIsSkipped) {
  Begin(R"({"popups": [{"name": "P", "anyConditions": [{"game_moment": "back_to_menu", "session_count": 99},
                                                       {"game_moment": "someday"}, {"game_moment": "after_ad"}]}]})");
  Add("P");
  Settle();
  EXPECT_TRUE(Logged("'game_moment' not properly set. Read value: someday"));
  EXPECT_EQ(manager->InvokeGameMoment(GameMoment::back_to_menu), 0);
  EXPECT_EQ(manager->InvokeGameMoment(GameMoment::game_finish), 0);
  EXPECT_EQ(manager->InvokeGameMoment(GameMoment::after_ad), 1);
  EXPECT_THAT(Open(), ElementsAre("P"));
  EXPECT_THAT(Events(), HasSubstr(R"({"event":"remote_popup_shown","parameters":{"id":"P","moment":"after_ad"}})"));

  // P is closed first, since an open popup can't be opened again. A forced opening is then
  // recorded with the moment "none".
  PopupManager::Instance()->CloseTopPopupIfAble();
  manager->ForceOpenPopupWithId("P");
  EXPECT_THAT(Events(), HasSubstr(R"("id":"P","moment":"none")"));
}

// The remote value names each moment, and the event of an opened popup names it back the same way.
TEST_F(RemotePopupsTest, EachMomentIsKnownByItsNameAndOpensOnlyItsOwnPopups) {
  // The order has to be that of the GameMoment values, because the loops below cast an index to
  // the enum.
  const char* const names[] = {"start_app", "game_finish", "back_to_menu", "after_ad", "before_ad"};
  // Asserted rather than expected: with fewer names than moments the loops would read past the end
  // of the array.
  ASSERT_EQ(std::size(names), kGameMomentCount);
  for (int named = 0; named < kGameMomentCount; ++named) {
    Begin(fmt::format(R"({{"popups": [{{"name": "P", "anyConditions": [{{"game_moment": "{}"}}]}}]}})", names[named]));
    Add("P");
    Settle();
    for (int raised = 0; raised < kGameMomentCount; ++raised) {
      if (raised == named) continue;
      EXPECT_EQ(manager->InvokeGameMoment(GameMoment(raised)), 0) << names[raised] << " for " << names[named];
    }
    // The popup's own moment is raised last because it opens P. An open popup is not offered
    // again, so a 0 for another moment would then prove nothing.
    EXPECT_EQ(manager->InvokeGameMoment(GameMoment(named)), 1) << names[named];
    EXPECT_THAT(Events(), HasSubstr(fmt::format(R"("moment":"{}")", names[named])));
  }
}

TEST_F(RemotePopupsTest, AnyComponentMayListenToOneMomentUntilItUnsubscribes) {
  Begin(R"({"popups": []})");
  Settle();
  std::vector<GameMoment> heard;
  // The second argument identifies the subscriber, and the same object has to be given again to
  // unsubscribe.
  manager->SubscribeToGameMoment(GameMoment::game_finish, *manager, [&heard](GameMoment m) { heard.push_back(m); });
  // Raises a moment that the listener has not asked for. Of the two finishes that follow, the
  // second comes after unsubscribing, so one entry is heard, while the games still add up to 1 + 2
  // = 3.
  manager->BackToMenu();
  manager->GameFinished(1);
  manager->UnsubscribeToGameMoment(GameMoment::game_finish, *manager);
  manager->GameFinished(2);
  EXPECT_THAT(heard, ElementsAre(GameMoment::game_finish));
  EXPECT_EQ(manager->gamesPlayedCount(), 3) << "each finish adds the games that it counts";
}

TEST_F(RemotePopupsTest, ArrivingAtTheMenuIsBackToMenuUnlessItStartsTheSessionOrFollowsAnIgnoredScene) {
  struct Case {
    const char* name;
    bool manualAppStartMoment;
    std::vector<const char*> scenes;
    const char* heard;
  };
  // In the third case the second arrival comes from "Loading", which is ignored, so it counts as
  // no return. In the fourth the start is left to a call by hand, so start_app is not heard and
  // the first arrival already counts as a return.
  const Case cases[] = {
      {"the first arrival starts the session, and is no return", false, {"Menu"}, "start_app "},
      {"a later arrival is a return", false, {"Menu", "Game", "Menu"}, "start_app back_to_menu "},
      {"after an ignored scene it is nothing", false, {"Menu", "Loading", "Menu"}, "start_app "},
      {"with a manual start, the first arrival is a return", true, {"Menu"}, "back_to_menu "},
  };
  for (const auto& [name, manualAppStartMoment, scenes, heard] : cases) {
    Begin(R"({"popups": []})");
    manager->manualAppStartMoment = manualAppStartMoment;
    manager->ignoredSceneNames = {"Loading"};
    for (const char* scene : {"Menu", "Game", "Loading"}) Scenes::Register({scene, [](GameObject&) {}});
    Settle();
    std::string moments;
    for (const GameMoment moment : {GameMoment::start_app, GameMoment::back_to_menu}) {
      // Both moments write to one text, so their order is checked along with their number.
      manager->SubscribeToGameMoment(moment, *manager, [&moments](GameMoment m) { moments.append(NameOf(m)) += ' '; });
    }
    for (const char* scene : scenes) {
      Scenes::Load(scene);
      // Gives the arrival time to be noticed before the next scene takes its place.
      RunFrames(2);
    }
    EXPECT_EQ(moments, heard) << name;
  }
}

// A popup that was waiting for them still registers, without conditions: no moment opens it, but it can be forced.
TEST_F(RemotePopupsTest, UnreadablePopupsAreLoggedAndOpenOnlyWhenForced) {
  // The values are a string holding JSON that breaks off, a bare number, and an object where the
  // list of popups belongs.
  for (const char* popups : {R"("[{")", "12", R"({"popups": {"name": "P"}})"}) {
    Begin(popups);
    Add("P");
    Settle();
    EXPECT_TRUE(Logged("[RemoteConfigPopUpsManager] ERROR: JSON can't be read.")) << popups;
    EXPECT_TRUE(manager->IsPopupRegistered("P")) << popups;
    EXPECT_TRUE(Logged("[RemoteConfigPopUpsManager] PopUp with name P not found in JSON")) << popups;
    EXPECT_EQ(manager->InvokeGameMoment(GameMoment::back_to_menu), 0);
    manager->ForceOpenPopupWithId("P");
    EXPECT_THAT(Open(), ElementsAre("P")) << popups;
  }
  Begin("");
  Add("RatePopup");
  Settle();
  EXPECT_TRUE(Logged("popups couldn't be loaded. Loading DEFAULT json."));
  // Without a remote value the bundled JSON is read, and that one names RatePopup.
  EXPECT_TRUE(manager->IsPopupInJson("RatePopup"));
}

// Fields are read by name, so a text with no list of popups, or a null one, is read as one with none.
TEST_F(RemotePopupsTest, ATextWithoutAListOfPopupsHoldsNone) {
  for (const char* popups : {"{}", R"({"popups": null})", R"({"version": 3})"}) {
    Begin(popups);
    Add("P");
    Settle();
    // Unlike an unreadable text, such a value counts as loaded: the info is ready and no error is
    // logged, but P is not in it.
    EXPECT_TRUE(manager->isPopUpInfoReady()) << popups;
    EXPECT_FALSE(Logged("JSON can't be read.")) << popups;
    EXPECT_FALSE(manager->IsPopupInJson("P")) << popups;
    EXPECT_EQ(manager->InvokeGameMoment(GameMoment::back_to_menu), 0) << popups;
  }
}

// The counts outlive the run under these keys: a key renamed would start every player's counts again.
TEST_F(RemotePopupsTest, TheCountsAreStoredUnderTheirKeys) {
  Begin(R"({"popups": []})");
  Settle();
  // Makes the active scene the target of the start, so that the AppStart called next counts a
  // session here.
  manager->appStartTargetScene = Scenes::ActiveName();
  manager->AppStart();
  manager->GameFinished(2);
  RunSeconds(10);
  Relaunch();  // quitting stores them
  // The keys are spelled out here instead of taken from the manager's constants, because a check
  // through the constant would still pass after the constant had changed.
  EXPECT_EQ(Preferences::GetInt("F9u8w09oQntzBITU"), 1) << "the session count under its stored key";
  // The 10 s run above and about half a second from Settle make 10.5.
  EXPECT_NEAR(Preferences::GetFloat("ftqjkn7Q5Xy9W4dy"), 10.5, 0.1) << "the foreground seconds under their stored key";
  EXPECT_EQ(Preferences::GetInt("yJtjCbD7d1VkOyZ9"), 2) << "the finished games under their stored key";
}

TEST_F(RemotePopupsTest, EachForegroundSpanIsCountedOnce) {
  Begin(R"({"popups": []})");
  Settle();
  // Reads what has been saved and not the running total; the value moves on when the app goes to
  // the background or quits.
  const auto stored = [] { return Preferences::GetFloat(Manager::PP_sessionTotalSeconds); };
  RunSeconds(10);
  runtime->SetInBackground(true);
  const float first = stored();
  // These 100 s pass in the background and belong to no span, so the next saved value may grow by
  // the 10 s after the return alone.
  RunSeconds(100);
  runtime->SetInBackground(false);
  RunSeconds(10);
  runtime->SetInBackground(true);
  runtime->SetInBackground(false);
  EXPECT_NEAR(stored() - first, 10, 0.1);
  EXPECT_NEAR(first, 10.5, 0.1);
  RunSeconds(5);
  Relaunch();  // quitting saves once more, with the seconds since the last return
  // The second span's 10 s and the last 5 s make 15. Counting again from an earlier return would
  // give more.
  EXPECT_NEAR(Preferences::GetFloat(Manager::PP_sessionTotalSeconds), first + 15, 0.1);
}

// Minutes are real seconds in the foreground over 60, as a fraction, and time that stands still still counts.
TEST_F(RemotePopupsTest, TheMinutesCountRealForegroundTime) {
  Begin(R"({"popups": [{"name": "P", "anyConditions": [{"game_moment": "back_to_menu", "time_minutes": 1}]}]})");
  Add("P");
  Settle();
  // Settle has already used about half a second, so this brings the total to 58 s, or 0.97
  // minutes, just short of the 1 that P asks for.
  RunSeconds(57.5);
  EXPECT_EQ(manager->InvokeGameMoment(GameMoment::back_to_menu), 0) << "at 58 s";
  Time::SetScale(0);
  // Game time doesn't move here, yet these 3 s bring the total to 61 s, or 1.02 minutes, and P
  // becomes ready.
  RunSeconds(3);
  Time::SetScale(1);
  EXPECT_EQ(manager->InvokeGameMoment(GameMoment::back_to_menu), 1) << "at 61 s, 3 of them with the time scale at 0";
}

// However long a player goes on, a count kept across runs stops at the largest int rather than turn negative.
TEST_F(RemotePopupsTest, CountsKeptAcrossRunsStopAtTheLargestInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  struct Count {
    const char* name;
    const char* key;
    int stored;
  };
  // The first two already stand at the limit, where adding one more would overflow. The third
  // starts 5 below it, and one tick of played time has to bring it to the limit and no further.
  const Count counts[] = {
      {"sessions", Manager::PP_sessionCount, kMost},
      {"games played", Manager::PP_gamesPlayedCount, kMost},
      {"played seconds, in a phase that lasts for ever", AdsManager::PLAYED_TIME_PPKEY, kMost - 5},
  };
  // Stored before Begin, so that the launch finds them as the counts of earlier runs.
  for (const Count& count : counts) Preferences::SetInt(count.key, count.stored);
  Begin(R"({"popups": []})");
  ads->SetAdsConfiguration({.TimeNoAds = kMost, .RAM_Limit_GB = 0});
  Scenes::Register({"Menu", [](GameObject&) {}});
  Settle();
  Scenes::Load("Menu");  // a session
  RunFrames(2);
  manager->GameFinished(1);
  RunSeconds(AdsManager::PHASES_ELAPSED_SECONDS + 0.1);  // a tick of played time
  // Going to the background saves the counts, which the loop below then reads from Preferences.
  runtime->SetInBackground(true);
  for (const Count& count : counts) EXPECT_EQ(Preferences::GetInt(count.key), kMost) << count.name;
}

// Raised once, and then its subscribers are gone: a later end of a queue calls nobody from before.
TEST_F(RemotePopupsTest, TheEndOfAPopupQueueIsToldOnceToEachSubscriber) {
  Begin(R"({"popups": [{"name": "P", "anyConditions": [{"game_moment": "after_ad"}]}]})");
  int ready = 0;
  // Subscribed before Settle, because the info becomes ready during the frames that Settle runs.
  manager->OnPopupInfoReady.Add(*this, [&ready] { ++ready; });
  Add("P");
  Settle();
  EXPECT_EQ(ready, 1);
  int ended = 0;
  manager->OnPopupQueueEnded.Add(*this, [&ended] { ++ended; });
  // The queue comes to its end twice, and the count of 1 after the loop shows that the second end
  // no longer reaches the subscriber. Popups opened by force count as a queue too.
  for (int i = 0; i < 2; ++i) {
    manager->ForceOpenPopupWithId("P");
    PopupManager::Instance()->CloseTopPopupIfAble();
    Settle();
  }
  EXPECT_EQ(ended, 1);
}

// Whatever happens to the ad, what was waiting for it goes on, and only once.
TEST_F(RemotePopupsTest, TheBeforeAdHandOffCallsBackExactlyOnce) {
  struct Case {
    const char* name;
    bool adReady;
    Sdk::Outcome show;
    int callsBeforeClose;
  };
  // With no ad, or with one whose show fails, the callback comes without a close to wait for. With
  // an ad on screen it waits, so the count is 0 before the close and 1 after it.
  const Case cases[] = {{"no ad", false, Sdk::Outcome::Succeed, 1},
                        {"an ad that shows", true, Sdk::Outcome::Succeed, 0},
                        {"an ad whose show fails", true, Sdk::Outcome::Fail, 1}};
  for (const auto& [name, adReady, show, callsBeforeClose] : cases) {
    Begin(R"({"popups": []})");
    // A least time of 1000 between full-screen ads keeps an ad from being ready in this case.
    if (!adReady) ads->SetAdsConfiguration({.TimeBetweenFullScreenAds = 1000});
    Settle();
    Sdk::LocalMobileAds::kShow.Set(show);
    int calls = 0;
    // The result is the number of popups for before_ad, none here, and says nothing about the
    // callback.
    EXPECT_EQ(manager->BeforeInterstitial([&calls] { ++calls; }), 0) << name;
    Settle();
    EXPECT_EQ(calls, callsBeforeClose) << name;
    // The button is there just in the case where the ad shows. In the other two nothing is
    // clicked, and the count must still be 1 after more frames.
    if (OnScreen(Sdk::TestAds::kCloseButton)) Click(Sdk::TestAds::kCloseButton);
    Settle();
    EXPECT_EQ(calls, 1) << name;
  }
}

TEST_F(RemotePopupsTest, TheBeforeAdPopupsComeFirstAndTheAdWhenTheyHaveGone) {
  Begin(R"({"popups": [{"name": "P", "anyConditions": [{"game_moment": "before_ad"}]}]})");
  Add("P");
  Settle();
  int calls = 0, earlier = 0, joined = 0;
  // Subscribes before the hand-off is armed, while `joined` does so after it. The place of the
  // line is the whole difference between the two.
  manager->interstitialClosedCallback.Add(*this, [&earlier] { ++earlier; });
  EXPECT_EQ(manager->BeforeInterstitial([&calls] { ++calls; }), 1);
  manager->interstitialClosedCallback.Add(*this, [&joined] { ++joined; });
  Settle();
  // The ad is held back as long as P is open, even after the frames that Settle runs.
  EXPECT_FALSE(OnScreen(Sdk::TestAds::kCloseButton));
  // Closing P ends the queue, and the ad follows within the next Settle.
  PopupManager::Instance()->CloseTopPopupIfAble();
  Settle();
  // Asserted because the click below needs the button, and the counts after it mean nothing unless
  // an ad was closed.
  ASSERT_TRUE(OnScreen(Sdk::TestAds::kCloseButton));
  Click(Sdk::TestAds::kCloseButton);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(joined, 1) << "whoever subscribes to the armed hand-off is called with its callback";
  EXPECT_EQ(earlier, 0) << "a new hand-off replaces the subscribers of the one before";
}

TEST_F(RemotePopupsTest, AnAnsweredRatePromptNeverRegistersAndRatingAnswersEvenIfTheReviewFails) {
  const std::string popups = R"({"popups": [{"name": "Rate", "anyConditions": [{"game_moment": "after_ad"}]}]})";
  // Builds the same prompt in both runs, so that the stored answer is what differs between them.
  const auto addPrompt = [this] {
    Build([](GameObject& object) {
      auto frame = AddPopup(object, "RatePrompt", {.size = {200, 200}});
      auto& prompt = frame.popup.Object().Add<RatePopup>();
      prompt._popup = frame.popup;
      prompt._popupName = "Rate";
      prompt.rateButton = frame.window.AddChild("Yes").Add<Button>();
      prompt.notShowAgainButton = frame.window.AddChild("Never").Add<Button>();
    });
    Settle();
  };
  Begin(popups);
  addPrompt();
  // With the request failing no review can appear, so the prompt has to count as answered by the
  // click alone.
  Sdk::LocalInAppReview::kRequest.Set(Sdk::Outcome::Fail);
  ASSERT_EQ(manager->InvokeGameMoment(GameMoment::after_ad), 1);
  Click("Yes");
  EXPECT_TRUE(RatePopup::IsShown());
  // In the same run the prompt is still registered, but it's no longer ready for its moment.
  EXPECT_EQ(manager->InvokeGameMoment(GameMoment::after_ad), 0);

  // Launches again with the same JSON. The answer has outlived the run, and now keeps the prompt
  // from registering at all instead of merely from opening.
  Begin(popups);
  addPrompt();
  EXPECT_FALSE(manager->IsPopupRegistered("Rate"));
}

TEST_F(RemotePopupsTest, ObjectsFollowWhetherTheJsonNamesAPopupAndAButtonOpensOneWhateverItsConditions) {
  // With 99 sessions asked for, P is not ready at its moment, but the switchers look at nothing
  // except whether the JSON names it.
  Begin(R"({"popups": [{"name": "P", "anyConditions": [{"game_moment": "after_ad", "session_count": 99}]}]})");
  Add("P");
  // Registers without an entry in the JSON, so the button below shows that forcing needs a
  // registered popup and not a listed one.
  Add("Unlisted");
  GameObject& holder = Build([](GameObject& object) {
    for (const char* name : {"P", "Absent"}) {
      auto& switcher = object.AddChild(name).Add<EnableObjectsIfRemotePopup>();
      switcher.remotePopupName = name;
      // Each switcher gets one object of either kind, so the checks see both halves of the switch
      // for a listed and for an absent name.
      switcher.toEnable = {switcher.Object().AddChild("Shown")};
      switcher.toDisable = {switcher.Object().AddChild("Hidden")};
    }
    auto& force = object.AddChild("Force").Add<ButtonForceOpenRemoteConfigPopup>();
    force._button = force.Object().Add<Button>();
    force._popupName = "Unlisted";
  });
  Settle();
  const auto shows = [&](const char* switcher, const char* part) {
    return holder.Find(switcher)->Find(part)->Active();
  };
  EXPECT_TRUE(shows("P", "Shown") && !shows("P", "Hidden"));
  EXPECT_TRUE(!shows("Absent", "Shown") && shows("Absent", "Hidden"));

  Click("Force");
  EXPECT_THAT(Open(), ElementsAre("Unlisted"));
  // The popup is open by now, so the second click ends in a log line.
  Click("Force");
  EXPECT_TRUE(Logged("Popup with id 'Unlisted' is already open."));
}

}  // namespace
}  // namespace Orvane
