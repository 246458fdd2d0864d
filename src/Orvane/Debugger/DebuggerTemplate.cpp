/*
 * Builds the debug console in code and hands its parts to a Debugger, on two canvases: one with
 * the log sheet and its keys, one with the corner key and the frame counter. AddDebugger creates
 * both canvases before the builders fill them, and the builders set the labels, buttons and scroll
 * view that the Debugger uses from its first frame on.
 */
#include "Orvane/Debugger/DebuggerTemplate.h"

#include "Engine/Graphics/Image.h"
#include "Engine/UI/Canvas.h"
#include "Orvane/UI/AppVersion.h"
#include "Orvane/UI/FPS.h"

namespace Orvane {
namespace {

constexpr int kConsoleOrder = 100000;
constexpr float kMargin = 20, kTabHeight = 110;
constexpr Color kInk = Color::Hex(0x1B1830), kGrey = Color::Hex(0xB9B6CC);

struct Tab {
  Debugger::LogType type;
  const char* name;
  Color color;
};
constexpr std::array kTabs{Tab{Debugger::kLog, "Log", Color::Hex(0xF2F0FA)},
                           Tab{Debugger::kWarning, "Warnings", Color::Hex(0xFFD45E)},
                           Tab{Debugger::kError, "Errors", Color::Hex(0xFF8C82)}};

// The row along the bottom holds the tabs, and then the key that clears.
Place KeyPlace(std::size_t column) {
  // Three tabs and the clear key make four columns of 0.25 each; column 1 spans 0.25 to 0.5 of the
  // width, less kMargin as a gap.
  constexpr float kWidth = 1.f / (kTabs.size() + 1);
  return {.at = {0, kMargin + kTabHeight / 2},
          .size = {-kMargin, kTabHeight},
          .anchor = {{column * kWidth, 0}, {(column + 1) * kWidth, 0}}};
}

void BuildConsole(GameObject& canvas, Debugger& debugger) {
  GameObject& sheet = AddFill(canvas, kInk.WithAlpha(0.95f)).Object();
  sheet.Add<PointerTarget>();
  auto& version = AddLabel(sheet, {}, {.at = {0, -40}, .anchor = Anchors::kTop}, {.size = 30, .color = kGrey});
  sheet.Add<AppVersion>()._version = version;

  // With 80 kept free above and 150 below, the view is 230 shorter than the sheet and its centre
  // lies 35 higher.
  constexpr float kAbove = 80, kBelow = kTabHeight + 2 * kMargin;
  auto& view = AddScrollView(
      sheet, {.at = {0, (kBelow - kAbove) / 2}, .size = {-2 * kMargin, -kAbove - kBelow}, .anchor = Anchors::kFill});
  view.alwaysLive = true;
  // Pinned by its top, the content grows downwards when the Debugger sets its height.
  view.Content().SetPlace({.anchor = Anchors::kTopEdge, .pivot = {0.5f, 1}});
  debugger.scrollRect = view;

  // Sized to 4 before the loop indexes them. kAssert stays empty and kException lies beyond the
  // end, and the Debugger's checks pass over both.
  debugger.texts.resize(Debugger::kLog + 1);
  debugger.buttons.resize(Debugger::kLog + 1);
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    const Tab& tab = kTabs[i];
    const TextStyle style{.size = 28, .color = tab.color, .align = TextAlign::TopLeft, .fit = TextFit::Wrap};
    debugger.texts[tab.type] = AddLabel(view.Content(), {}, {.anchor = Anchors::kTopEdge}, style);
    debugger.buttons[tab.type] = AddConsoleKey(sheet, tab.name, KeyPlace(i), tab.color);
  }
  debugger.clearButton = AddConsoleKey(sheet, "Clear", KeyPlace(kTabs.size()), kGrey);
}

void BuildCorner(GameObject& canvas, Debugger& debugger) {
  constexpr Vec2 kSize{170, 64};
  // The anchor point serves as the pivot too, so the box sits flush in its corner.
  const auto inCorner = [&](Anchor corner) { return Place{.size = kSize, .anchor = corner, .pivot = corner.min}; };
  debugger.toggleButton = AddConsoleKey(canvas, "Debug", inCorner(Anchors::kTopLeft), kGrey.WithAlpha(0.85f));

  GameObject& counter = AddFill(canvas, kInk.WithAlpha(0.7f), inCorner(Anchors::kTopRight)).Object();
  counter.Add<FPS>()._fps = counter.AddChild("FPS", kFillParent).Add<Label>("", TextStyle{.size = 38});
}

}  // namespace

Button& AddConsoleKey(GameObject& parent, const std::string& text, const Place& place, Color color) {
  auto& button = parent.AddChild("Console" + text, place).Add<Button>();
  button.alwaysLive = true;
  button.face = AddFill(button.Object(), color).Object();
  AddLabel(*button.face, text, {.size = {-kMargin, 0}, .anchor = Anchors::kFill}, {.size = 38, .color = kInk});
  return button;
}

Debugger& AddDebugger(GameObject& object) {
  auto& debugger = object.Add<Debugger>();
  debugger.startLogType = Debugger::kLog;
  debugger.canvas = AddCanvas(object, nullptr, kConsoleOrder);
  // One above the console, so that the key which closes it stays on top.
  debugger.toggleButtonCanvas = AddCanvas(object, nullptr, kConsoleOrder + 1);
  BuildConsole(*debugger.canvas, debugger);
  BuildCorner(*debugger.toggleButtonCanvas, debugger);
  debugger.canvas->SetActive(false);
  return debugger;
}

}  // namespace Orvane
