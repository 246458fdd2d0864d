// The on-screen ad log: each line with its time, in the colour of its format.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Orvane/Ads/Core/AdTypes.h"

namespace Orvane {

class AdsDebugger : public Component {
 public:
  Ref<Label> m_debugTexts;  // shows rich text

  void DebugPrint(const std::string& text, bool eraseFirst = false);
  void ClearDebug() { m_debugTexts->SetText({}); }
  void OnAdsLog(const std::string& log, AdFormat context);
  void EnableUsedAdsInfo() {}

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Orvane
