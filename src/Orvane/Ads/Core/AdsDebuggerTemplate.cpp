/*
 * Builds the ad debugger's panel in code: a canvas, a safe-area child, a log sheet and four keys.
 * The first key opens and closes the sheet; the others call the manager and light up or dim with
 * the events of their formats. The AdsDebugger sits on the root object and writes into the sheet's
 * label, while LogPane keeps the scroll view in step with that label.
 */
#include "Orvane/Ads/Core/AdsDebuggerTemplate.h"

#include "Engine/Graphics/Image.h"
#include "Engine/UI/Canvas.h"
#include "Orvane/Ads/Core/AdsDebugger.h"
#include "Orvane/Ads/Core/ButtonAdFormat.h"
#include "Orvane/Ads/Core/SafeAreaResizer.h"
#include "Orvane/Ads/Core/ShowInterstitialButton.h"
#include "Orvane/Debugger/DebuggerTemplate.h"
#include "Sdk/Overlay/Overlay.h"

namespace Orvane {
namespace {

// Above the game and below the ads, whose close button it would otherwise cover.
constexpr int kOrder = static_cast<int>(Sdk::Overlay::Level::Banner) - 1;
constexpr Vec2 kKeySize{176, 64};
constexpr float kKeyGap = 6, kLogHeight = 900, kMargin = 20, kDimmed = 0.45f;

// Keeps the newest line in view.
class LogPane : public Component {
 public:
  LogPane(ScrollView& view, Label& lines) : view_(view), lines_(lines) {}

 private:
  void OnLateFrame() override {
    GameObject& content = view_->Content();
    // Heights differ only after the text has changed, so between new lines the view is left where
    // the player scrolled it.
    if (content.Size().y == lines_->Layout().height) return;
    content.SetSize({content.Size().x, lines_->Layout().height});
    view_->SetOffset(view_->Reach());
  }

  Ref<ScrollView> view_;
  Ref<Label> lines_;
};

GameObject& AddLog(GameObject& panel, AdsDebugger& debugger) {
  // The sheet hangs from the top edge, lowered by one key's height so that the row of keys stays
  // in reach.
  const Place place{.at = {0, -kKeySize.y}, .size = {0, kLogHeight}, .anchor = Anchors::kTopEdge, .pivot = {0.5f, 1}};
  auto& sheet = AddFill(panel, Color::Hex(0x1B1830).WithAlpha(0.92f), place).Object();
  // A negative size insets the view from the filled sheet: -40 leaves 20 on each side.
  auto& view = AddScrollView(sheet, {.size = Vec2(-2 * kMargin), .anchor = Anchors::kFill});
  view.Content().SetPlace({.anchor = Anchors::kTopEdge, .pivot = {0.5f, 1}});

  const TextStyle style{.size = 28, .align = TextAlign::TopLeft, .fit = TextFit::Wrap, .rich = true};
  debugger.m_debugTexts = AddLabel(view.Content(), {}, {.anchor = Anchors::kTopEdge}, style);
  sheet.Add<LogPane>(view, *debugger.m_debugTexts);
  // Only the sheet is hidden. The debugger is on another object, so lines are still collected
  // while the log is closed.
  sheet.SetActive(false);
  return sheet;
}

// The four keys lie between the log console's key and the frame counter.
Button& AddKey(GameObject& panel, int column, const char* text, std::uint32_t rgb) {
  // Columns 0 to 3 are centred on the middle: with a pitch of 182 they lie at -273, -91, 91 and
  // 273.
  const Vec2 at{(column - 1.5f) * (kKeySize.x + kKeyGap), -kKeySize.y / 2};
  return AddConsoleKey(panel, text, {.at = at, .size = kKeySize, .anchor = Anchors::kTop}, Color::Hex(rgb));
}

// It is dim while there is no ad to show.
Button& BindToFormat(Button& key, AdFormat format) {
  // Starts dim and changes only on the events bound below.
  key.Object().opacity = kDimmed;
  auto& binding = key.Object().Add<ButtonAdFormat>(format);
  binding.onLoaded.Add(key, [&key] { key.Object().opacity = 1; });
  binding.onShown.Add(key, [&key] { key.Object().opacity = kDimmed; });
  return key;
}

}  // namespace

void BuildAdsDebugger(GameObject& object) {
  auto& panel = AddCanvas(object, nullptr, kOrder).AddChild("SafeArea", kFillParent);
  panel.Add<SafeAreaResizer>();

  auto& log = AddLog(panel, object.Add<AdsDebugger>());
  AddKey(panel, 0, "Ads", 0xB9B6CC).onClick.Add(log, [&log] { log.SetActive(!log.ActiveSelf()); });

  panel.Add<DEBUG::ShowInterstitialButton>().button =
      BindToFormat(AddKey(panel, 1, "Interstitial", 0x8CF08C), AdFormat::INTERSTITIAL);
  // No callback is passed, which also clears one left from an earlier ShowRewarded.
  BindToFormat(AddKey(panel, 2, "Rewarded", 0xFFE45E), AdFormat::REWARDED).onClick.Add(panel, [] {
    AdsManager::Instance()->ShowRewarded();
  });
  BindToFormat(AddKey(panel, 3, "RewardedInt", 0xFFB061), AdFormat::REWARDED_INTERSTITIAL).onClick.Add(panel, [] {
    AdsManager::Instance()->ShowRewardedInterstitial();
  });
}

}  // namespace Orvane
