/*
 * Opens the in-game console through its buttons and by shaking the device, and checks which pane
 * runs, what text it holds and where it is scrolled. The fixture builds one console before each
 * test body, and a further one is added only to see it give way to the first.
 */
#include "Engine/Host/Device.h"
#include "Orvane/Debugger/DebuggerTemplate.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

struct DebuggerTest : EngineTest {
  static Debugger& Add() {
    return *Build([](GameObject& object) { AddDebugger(object); }).Get<Debugger>();
  }

  Debugger& console = Add();
};

TEST_F(DebuggerTest, EachKindOfLineHasItsPaneWhichScrollsToItsEnd) {
  RunFrames();
  Log::Info("kept");
  for (int i = 0; i < 200; ++i) Log::Warning("warning {}", i);
  // This line must not turn up in the log pane, whose whole text is compared at the end.
  console.Log("dropped", "", Debugger::kException);
  console.toggleButton->onClick.Raise();
  RunFrames();
  EXPECT_TRUE(console.texts[console.startLogType]->Running()) << "the console opens on its starting pane";
  EXPECT_FALSE(console.texts[Debugger::kError]->Running());
  EXPECT_EQ(console.scrollRect->Offset(), 0);

  console.buttons[Debugger::kWarning]->onClick.Raise();
  RunFrames();
  EXPECT_FALSE(console.texts[Debugger::kLog]->Running());
  EXPECT_GT(console.scrollRect->Offset(), 4000);
  // Two hundred lines overflow the pane, and the offset equals the furthest it can scroll.
  EXPECT_EQ(console.scrollRect->Offset(), console.scrollRect->Reach());

  // Clearing empties the pane on show and leaves the text of the others, as the log pane proves.
  console.clearButton->onClick.Raise();
  EXPECT_EQ(console.scrollRect->Offset(), 0);
  EXPECT_EQ(console.texts[Debugger::kWarning]->Text(), "");
  EXPECT_EQ(console.texts[Debugger::kLog]->Text(), "kept\n");
}

TEST_F(DebuggerTest, AShakeTogglesItInEveryFrame) {
  // Compared with the squared length: (0, 2, 0) gives 4, which is not above it, while (0, 2, 1)
  // gives 5, which is.
  console.shakeAccelerationToggle = 4;
  Device::Current().acceleration = {0, 2, 0};
  RunFrames();
  EXPECT_FALSE(console.canvas->Active()) << "a squared acceleration of exactly the threshold is no shake";
  Device::Current().acceleration = {0, 2, 1};
  // The acceleration is held, so the console flips once a frame for as long as the shaking lasts.
  for (const bool shown : {true, false, true}) {
    RunFrames();
    EXPECT_EQ(console.canvas->Active(), shown);
  }
  EXPECT_FALSE(console.toggleButtonCanvas->Active());
}

TEST_F(DebuggerTest, ASecondConsoleRemovesItself) {
  RunFrames();
  Add();
  RunFrames();
  EXPECT_THAT(Scenes::FindAll<Debugger>(), testing::ElementsAre(&console));
}

}  // namespace
}  // namespace Orvane
