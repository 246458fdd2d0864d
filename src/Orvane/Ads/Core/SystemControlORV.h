// Starts the plugin that watches for stalls ("ANRs"), and counts its reports over all runs.
#pragma once

#include "Engine/UI/Button.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane {

class SystemControlORV : public Singleton<SystemControlORV> {
 public:
  static constexpr const char* PP_ANR_AMOUNT = "bKqdyq7u5zITYibD";

  Event<int> OnANRDetected;  // with the new count

  bool HadANR() const { return m_anrCount > 0; }

  // The plugin's reports.
  void ANRDetected(const std::string& info);
  void DebugFromJava(const std::string& text);

  // For a test screen: start the plugin again, and stall on purpose.
  void InitSystemControlORV(Button& button);
  void CreateANR();

 private:
  void OnCreate() override;

  int m_anrCount = 0;
};

}  // namespace Orvane
