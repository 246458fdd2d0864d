/*
 * Appends the manager's log lines to one rich-text label. While enabled, the component listens to
 * OnLogSent; OnAdsLog adds the time and colour, and DebugPrint puts the result after the text
 * already there. The label must be set before the first line arrives.
 */
#include "Orvane/Ads/Core/AdsDebugger.h"

#include "Engine/Core/Time.h"
#include "Engine/Host/Application.h"
#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {
namespace {

// By format, from NONE to Count.
constexpr std::array textColors{"<color=white>",   "<color=#00FFFF>", "<color=#00FF00>", "<color=yellow>",
                                "<color=#FF7F00>", "<color=#FF80FF>", "<color=pink>"};
static_assert(textColors.size() == static_cast<std::size_t>(AdFormat::Count) + 2);

std::string TimeStamp() {
  const auto seconds = static_cast<std::int64_t>(Time::RealNow());
  // Hours wrap after a day: 90061 seconds print as .01:01:01.
  return fmt::format(".{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void AdsDebugger::OnFirstFrame() {
  Object().KeepAcrossScenes();
  DebugPrint(fmt::format("{} {}", Application::kName, Application::Version()), true);
}

void AdsDebugger::OnEnable() { AdsManager::Instance()->OnLogSent.Add(*this, &AdsDebugger::OnAdsLog); }

void AdsDebugger::OnDisable() {
  // The manager may already be gone when this is disabled, so there may be nothing to unsubscribe
  // from.
  if (auto* ads = AdsManager::Instance()) ads->OnLogSent.Remove(*this);
}

void AdsDebugger::DebugPrint(const std::string& text, bool eraseFirst) {
  if (eraseFirst) ClearDebug();
  m_debugTexts->SetText(m_debugTexts->Text() + text + '\n');
}

void AdsDebugger::OnAdsLog(const std::string& log, AdFormat context) {
  // NONE is -1, so lines of no format take entry 0, white.
  const char* color = textColors.at(static_cast<int>(context) + 1);
  DebugPrint(fmt::format("{}[{}] </color>{}{}</color>", textColors[0], TimeStamp(), color, log));
}

}  // namespace Orvane
