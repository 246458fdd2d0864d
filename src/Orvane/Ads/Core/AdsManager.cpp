// The manager's life: its networks, its start-up, and the services that it gives them.
#include "Orvane/Ads/Core/AdsManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Device.h"
#include "Orvane/Ads/Core/AdsDebuggerTemplate.h"

namespace Orvane {

// Binds the formats to networks, then collects the active networks on this object. A network whose
// SDK is inactive stays off the list, so InitializeAdsSystem neither starts it nor waits for it.
void AdsManager::OnCreate() {
  RegisterInstance();
  BindFormatsToRegion();
  for (const auto& component : Object().Components()) {
    auto* network = dynamic_cast<AdsNetwork*>(component.get());
    if (!network) continue;
    if (network->IsSDKActive()) {
      m_adsNetworks.push_back(network);
    } else {
      Log::Error("AdsNetwork {} SDK is not active. Are you missing a symbol definition?", network->NetworkName());
    }
  }
}

void AdsManager::BindFormatsToRegion() {
  auto region = LocationInfo::Get().region;
  // A debug region other than NONE overrides the detected one.
  if (m_debugRegion != LocationInfo::Region::NONE) {
    Log(fmt::format("FORCED REGION: {}", ToString(m_debugRegion)));
    region = m_debugRegion;
  }
  m_regionAdsNetworks = region == LocationInfo::Region::RUSSIA ? m_russiaAdsNetworks : m_worldWideAdsNetworks;
  // An empty entry leaves the format's network empty, which is how isUsingFormat() tells that it
  // is unused.
  for (std::size_t i = 0; i < adFormats.size(); ++i) adFormats[i]->adsNetwork = m_regionAdsNetworks[i];
}

void AdsManager::OnFirstFrame() {
  if (m_enableDebugger) ShowDebugger();
  // Stays disabled until InitializeAdsSystem enables it again, unless initialization has already
  // begun.
  if (initializationStatus() == InitializationStatus::NONE) SetEnabled(false);
}

void AdsManager::InitializeAdsSystem() {
  // Subscriptions come before InitializeSDK, so a network that comes up at once still triggers the
  // first loads.
  SubscribeFormats();
  if (m_testAds) {
    for (const auto& network : m_adsNetworks) network->SetTestIds();
  }
  Log(fmt::format("Device memory: {:.7g} GB", Device::Current().memoryMegabytes / 1024.f));
  // Must precede SetUpAdPhase, which reads these times to choose the starting phase.
  if (m_avoidNoAdsPhaseForTest) m_adsConfig.SetAvoidNoAdsPhase();
  SetUpAdPhase();

  for (const auto& network : m_adsNetworks) network->InitializeSDK();
  SetEnabled(true);
  Start(PassOnceNetworksAreUp());
}

void AdsManager::SubscribeFormats() {
  for (AdFormatBase* format : adFormats) {
    // Formats outside the automatic list load only when Load is called for them.
    if (!format->isUsingFormat() || std::ranges::count(m_autoRequestAdFormats, format->format) == 0) continue;
    format->adsNetwork->OnSDKInitialized.Add(*format, &AdFormatBase::UpdateRequest);
    format->OnClosed.Add(*format, &AdFormatBase::UpdateRequest);
  }
  for (AdFormat format : {AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL}) {
    // Closing one of these restarts the gap that HasFullScreenAdTimePassed checks before an
    // interstitial.
    GetAdFormatBase(format).OnClosed.Add(*this, &AdsManager::UpdateFullScreenAdShownTime);
  }
}

// Polls once a second and passes when all listed networks are up; an empty list passes at once.
// Automatic loads don't wait for this, since they follow their own network's event.
Routine AdsManager::PassOnceNetworksAreUp() {
  const auto isUp = [](const Ref<AdsNetwork>& network) { return network->IsSDKInitialized(); };
  while (!std::ranges::all_of(m_adsNetworks, isUp)) co_await RealSeconds(1);
  InitializationPass();
}

void AdsManager::ShutdownUnusedSystems() {
  for (const auto& network : m_adsNetworks) {
    // A network that serves at least one format in this region is kept.
    if (std::ranges::count(m_regionAdsNetworks, network) > 0) continue;
    if (!network->IsSDKInitialized()) Log(network->NetworkName() + " SDK not initialized. Shut down cancelled");
    network->ShutDown();
  }
}

void AdsManager::ShowDebugger() {
  // The panel is built on the first call and only shown again on later ones, so its log survives
  // being hidden.
  if (m_debuggerObject) return m_debuggerObject->SetActive(true);
  m_debuggerObject = Object().Instantiate({"AdsManagerDebugger", BuildAdsDebugger});
}

void AdsManager::HideDebugger() {
  if (m_debuggerObject) m_debuggerObject->SetActive(false);
}

void AdsManager::Log(const std::string& text, AdFormat context, bool toEngineLog) {
  if (toEngineLog) Log::Write(Log::Level::Info, text);
  OnLogSent.Raise(text, context);
}

void AdsManager::AdOnPaidEvent(const AdCallbackInfo& info, const AdRevenueData& data) {
  Log("[OnPaidEvent]:" + info.Display());
  OnPaidEvent.Raise(data);
}

void AdsManager::CallRewardedEarnedEvent(const AdReward& reward) {
  // A copy, since the callback may ask for another ad and so replace itself.
  if (const auto callback = m_rewardedCallback) callback();
  OnRewardEarned.Raise();
  OnRewardAmountEarned.Raise(reward.label, reward.amount);
}

bool AdsManager::IsTablet() {
  constexpr float kLongestPhoneDiagonal = 6.5f;  // inches
  constexpr float kSlimmestTablet = 2;
  const Vec2 size = Screen::Size();
  // Both tests must hold. A 1080 by 2400 screen at 400 dpi measures about 6.58 inches, over the
  // limit, but its ratio of 2.22 makes it a phone; 1600 by 2560 at 320 dpi gives 9.43 inches and
  // 1.6, a tablet.
  return glm::length(size / Device::Current().dpi) > kLongestPhoneDiagonal &&
         std::max(size.x, size.y) / std::min(size.x, size.y) < kSlimmestTablet;
}

}  // namespace Orvane
