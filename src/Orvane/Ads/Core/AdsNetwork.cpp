/*
 * Holds the parts of a network that do not depend on its SDK: the ready flag with its one-shot
 * event, the banner's height, the shutdown and the log lines.
 */
#include "Orvane/Ads/Core/AdsNetwork.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Device.h"
#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {

void AdsNetwork::OnSDKInitializedEvent() {
  // The flag goes up before the event, so a handler that asks IsSDKInitialized already gets true.
  m_isSDKInitialized = true;
  OnSDKInitialized.RaiseAndClear();
}

// For example, 50 points at 3 pixels per point on a screen 2000 pixels high give 50 * 3 / 2000 =
// 0.075.
float AdsNetwork::GetBannerHeight() const { return GetDP() * Device::Current().PixelsPerPoint() / Screen::Size().y; }

void AdsNetwork::ShutDown() {
  if (!m_isSDKInitialized) return;
  DestroyAllAdFormats();
  UnsubscribeAllEvents();
}

void AdsNetwork::LogStartUp(const std::string& news) const {
  AdsManager::Instance()->Log(fmt::format("[{}] {}", NetworkName(), news));
}

void AdsNetwork::NotImplemented(const char* operation) const {
  Log::Error("{} does not implement {}", NetworkName(), operation);
}

}  // namespace Orvane
