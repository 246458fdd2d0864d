/*
 * Exercises a stack of popups with a shared background, and a queue of popups that wait, by way of
 * openings, closings, the back key and simulated taps. Add makes popups whose open and close
 * events write "+name" and "-name" into one history, so a whole order of events is compared as a
 * single text. Stacked popups stand 100 sorting orders apart from 1000 up, with the background one
 * below the topmost. A popup of negative priority opens on top at once, while one from 0 up waits
 * as long as another is open.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Application.h"
#include "Engine/UI/Pointers.h"
#include "Orvane/Popups/ExitPanel.h"
#include "Orvane/Popups/PopupTemplates.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

// Owns a subscription for as long as a test needs it.
struct Listener : Referable {};

struct PopupTest : EngineTest {
  PopupTest() {
    // Kept across scenes because a test loads other scenes and goes on using the same manager.
    Build([this](GameObject& object) { manager = AddPopupManager(object, kWhite); }).KeepAcrossScenes();
  }

  Popup& Add(const std::string& name, int priority = -1) {
    Popup& popup = AddPopup(Scenes::Root(), name, {.size = {400, 400}}).popup;
    popup._enqueuePriority = priority;
    popup.OnOpen.Add(*this, [this, name] { history += "+" + name; });
    popup.OnClose.Add(*this, [this, name] { history += "-" + name; });
    return popup;
  }

  // The key is held while frames run and let go while more run, so a second call is seen as a new
  // press.
  void PressBack() {
    InputFeed::SetKey(Key::Escape, true);
    RunFrames();
    InputFeed::SetKey(Key::Escape, false);
    RunFrames();
  }

  void Tap(Vec2 point) {
    InputFeed::FingerDown(0, point);
    InputFeed::FingerUp(0);
    RunFrames(2);
  }

  // The name of the popup that a finger in the middle of the screen would reach, once animations are over.
  std::string Touchable() {
    RunSeconds(0.5);
    // A target outside a popup is reported as "background", and "nothing" means no target at all,
    // which shows that the background has gone too.
    const PointerTarget* target = Pointers::TargetAt(Screen::Bounds().Center());
    const Popup* popup = target ? target->Object().GetInParents<Popup>() : nullptr;
    return popup ? popup->Object().name : target ? "background" : "nothing";
  }

  static int OrderOf(const Ref<Canvas>& canvas) { return canvas->Object().sortingOrder.value(); }

  Ref<PopupManager> manager;
  std::string history;
};

TEST_F(PopupTest, OnlyTheTopOneTakesFingersAndTheBackgroundFollowsIt) {
  Popup &a = Add("A"), &b = Add("B");
  a.Open();
  b.Open();
  // A lies at 1000 and B at 1100, so the background at 1099 comes between them and covers A.
  EXPECT_THAT((std::array{OrderOf(a._canvas), OrderOf(manager->popupBackgroundCanvas), OrderOf(b._canvas)}),
              ElementsAre(1000, 1099, 1100));
  EXPECT_EQ(Touchable(), "B");

  PressBack();
  EXPECT_EQ(OrderOf(manager->popupBackgroundCanvas), 999);
  EXPECT_EQ(Touchable(), "A");

  Tap(Screen::Bounds().Center());
  // The flag governs more than the key: with it off, a tap at {10, 10}, outside the 400 by 400
  // popup, doesn't close A either.
  a.SetCanCloseWithBackButton(false);
  PressBack();
  Tap({10, 10});
  EXPECT_TRUE(a.isOpen());

  a.SetCanCloseWithBackButton(true);
  Tap({10, 10});
  EXPECT_EQ(Touchable(), "nothing");
  EXPECT_EQ(history, "+A+B-B-A");
}

// B covers A when A is closed, so A is merely marked as closing, and its close event waits until B
// goes.
TEST_F(PopupTest, OneClosedWhileCoveredGoesWhenItSurfacesEvenIfThatOpensAnother) {
  Popup &a = Add("A"), &b = Add("B"), &c = Add("C");
  a.OnClose.Add(c, &Popup::Open);
  a.Open();
  b.Open();
  a.Close();
  EXPECT_TRUE(a.closing());
  b.Close();
  // "-B" comes last because B leaves the stack before it raises its own close event: A surfaces
  // and goes, and C opens, in between.
  EXPECT_EQ(history, "+A+B-A+C-B");
  EXPECT_THAT(manager->OpenPopupNames(), ElementsAre("C"));
}

TEST_F(PopupTest, OneReopenedBeforeItSurfacesStaysWhereItWas) {
  Popup &a = Add("A"), &b = Add("B");
  a.Open();
  b.Open();
  a.Close();
  // Opening A again takes back the mark without pushing A a second time, so one A is left when B
  // goes.
  a.Open();
  b.Close();
  EXPECT_THAT(manager->OpenPopupNames(), ElementsAre("A"));
  EXPECT_EQ(Touchable(), "A");
}

TEST_F(PopupTest, TheStackLogsEachStepInItsOwnWords) {
  std::vector<std::string> lines;
  // Declared after `lines` and so destroyed before it, which ends the subscription while the
  // vector still exists.
  const Listener listener;
  Log::OnLine().Add(listener, [&lines](Log::Level level, const std::string& line) {
    if (line.starts_with("[Popup")) lines.push_back((level == Log::Level::Warning ? "warning " : "") + line);
  });
  Popup &a = Add("A"), &b = Add("B");
  a.Open();
  b.Open();
  a.Close();
  b.Close();
  // The count reads 0 twice because A, marked while covered, leaves along with B, and both
  // removals are logged once the stack is empty.
  EXPECT_THAT(lines, ElementsAre("[Popup.Open] name = A", "[PopupManager.Push] Background opened",
                                 "[PopupManager.Push] A order: 1000; Background order: 999; stack count = 1",
                                 "[Popup.Open] name = B",
                                 "[PopupManager.Push] B order: 1100; Background order: 1099; stack count = 2",
                                 "[Popup.Close] name = A",
                                 "warning [PopupManager.Pop] WARNING: trying to remove popup not on top of stack",
                                 "warning [Popup] WARNING: trying to close but not in top of the popup stack",
                                 "[Popup.Close] name = B", "[PopupManager.Pop] Background closed",
                                 "[PopupManager.Pop] stack count = 0", "[PopupManager.Pop] stack count = 0"));
}

TEST_F(PopupTest, TheQueueGoesByPriorityAndHoldsOneOfEach) {
  Popup &a = Add("A"), &c = Add("C", 5), &refused = Add("D", 5), &e = Add("E", 9), &withdrawn = Add("F", 7);
  for (Popup* popup : {&a, &c, &refused, &e, &withdrawn}) popup->Open();
  withdrawn.Close();
  EXPECT_TRUE(c.isOpen());
  EXPECT_FALSE(refused.isOpen());
  // C and E are waiting. D came with C's priority of 5 and was turned away, and F was withdrawn by
  // its Close. A waiting popup already answers isOpen with true.
  EXPECT_EQ(manager->enqueuedPopupCount(), 2);

  a.Close();
  // E with 9 goes before C with 5, and takes the bottom place at 1000 because A has left the
  // stack.
  EXPECT_EQ(OrderOf(e._canvas), 1000);
  EXPECT_EQ(Touchable(), "E");
  e.Close();
  c.Close();
  // The refused D was not kept for later; it opens now because it is asked again with nothing open
  // or waiting.
  refused.Open();
  EXPECT_EQ(history, "+A+E-A+C-E-C+D");
}

TEST_F(PopupTest, APopupOfPriorityZeroWaitsItsTurn) {
  Popup &a = Add("A"), &zero = Add("Zero", 0);
  a.Open();
  zero.Open();
  EXPECT_EQ(manager->enqueuedPopupCount(), 1) << "from priority 0 up a popup waits while another is open";
  a.Close();
  // Zero opens in the course of A's closing, before A's close event.
  EXPECT_EQ(history, "+A+Zero-A");
}

TEST_F(PopupTest, ASceneTakesItsPopupsWithItAndLeavesTheOthersUsable) {
  Scenes::Register({"Next", [](GameObject&) {}});
  Popup& lasting = Add("Lasting");
  lasting.Object().KeepAcrossScenes();
  // One popup outlasts the scene, one lies above it in the stack and one waits in the queue; the
  // load has to clear the last two from both places.
  for (Popup* popup : {&lasting, &Add("Above"), &Add("Waiting", 1)}) popup->Open();
  Scenes::Load("Next");
  EXPECT_EQ(Touchable(), "Lasting");
  EXPECT_EQ(manager->enqueuedPopupCount(), 0);

  lasting.Close();
  Add("Last").Open();
  Scenes::Load("Next");
  EXPECT_EQ(Touchable(), "nothing");
}

TEST_F(PopupTest, TheBackKeyAsksToLeaveOnlyWhenItHasNothingToClose) {
  Popup &other = Add("A"), &exit = Add("Exit");
  GameObject& object = Build([&](GameObject& it) {
    auto& panel = it.Add<ExitPanel>();
    panel._popup = exit;
    panel.exitButton = it.AddChild("Leave").Add<Button>();
    panel.closeButtons = {it.AddChild("Stay").Add<Button>()};
  });
  const ExitPanel& panel = *object.Get<ExitPanel>();
  other.Open();
  RunFrames();
  // The first press closes A, the second finds nothing to close and opens Exit, and the third
  // closes Exit again instead of quitting.
  for (int press = 0; press < 3; ++press) PressBack();
  EXPECT_EQ(history, "+A-A+Exit-Exit");

  PressBack();
  panel.closeButtons.front()->onClick.Raise();
  EXPECT_EQ(history, "+A-A+Exit-Exit+Exit-Exit") << "the panel's other button closes it";
  EXPECT_FALSE(Application::QuitRequested());
  // Closing the panel by key or by its other button has asked for no quit; this button's event
  // does.
  panel.exitButton->onClick.Raise();
  EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace Orvane
