// The two ads that both ad stand-ins serve, each marked "Test ad".
#pragma once

#include <functional>

#include "Sdk/Overlay/Overlay.h"

namespace Sdk::TestAds {

// The names of their objects.
inline constexpr const char* kBanner = "TestBanner";
inline constexpr const char* kFullScreen = "TestFullScreenAd";
inline constexpr const char* kCloseButton = "CloseAd";

// In reference pixels. Games keep their controls and scores out of this much of the screen's foot.
inline constexpr float kTallestBanner = 170;

// What each impression pays, in US dollars.
inline constexpr double kBannerPrice = 0.0002, kFullScreenPrice = 0.0015;

// `points` is the size in density-independent points. The banner takes no fingers.
void OpenBanner(Overlay& overlay, const std::string& caption, Vec2 points, bool atTop);

// Its button closes the overlay and then calls `closed`.
void OpenFullScreen(Overlay& overlay, const std::string& caption, std::function<void()> closed);

}  // namespace Sdk::TestAds
