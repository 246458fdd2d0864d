/*
 * Carries the plugin's stall reports to the log, the stored count and OnANRDetected. The count is
 * read and the handlers are added before the plugin starts, so even an early report finds them
 * ready.
 */
#include "Orvane/Ads/Core/SystemControlORV.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Storage/Preferences.h"
#include "Sdk/AnrPlugin/AnrPlugin.h"
#include "Sdk/Providers.h"

namespace Orvane {

void SystemControlORV::OnCreate() {
  RegisterInstance();
  m_anrCount = Preferences::GetInt(PP_ANR_AMOUNT);

  auto& plugin = Sdk::Get<Sdk::AnrPlugin>();
  plugin.onAnrDetected.Add(*this, &SystemControlORV::ANRDetected);
  plugin.onDebug.Add(*this, &SystemControlORV::DebugFromJava);
  plugin.Start();
}

void SystemControlORV::ANRDetected(const std::string& info) {
  Log::Warning("[ANR tracker]: {}", info);
  // At its highest value the count stays put; wrapping round to a negative one would make HadANR
  // false.
  m_anrCount = SaturatingAdd(m_anrCount, 1);
  Preferences::SetInt(PP_ANR_AMOUNT, m_anrCount);
  // Saved at once, since a stalled app may be ended before any later save.
  Preferences::Save();
  OnANRDetected.Raise(m_anrCount);
}

void SystemControlORV::DebugFromJava(const std::string& text) { Log::Warning("[FROM JAVA]: {}", text); }

void SystemControlORV::InitSystemControlORV(Button& button) {
  button.interactable = false;
  Sdk::Get<Sdk::AnrPlugin>().Start();
}

void SystemControlORV::CreateANR() { Sdk::Get<Sdk::AnrPlugin>().ForceAnr(); }

}  // namespace Orvane
