/*
 * Draws a test banner or a test full-screen ad on an overlay that the caller owns, replacing
 * whatever that overlay showed. The full-screen ad is closed by its own button, while the banner
 * has none and stays until its overlay is closed.
 */
#include "Sdk/Overlay/TestAds.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Device.h"

namespace Sdk::TestAds {
namespace {

constexpr const char* kMark = "Test ad";
constexpr const char* kPicture = "stand-ins/ad";

}  // namespace

void OpenBanner(Overlay& overlay, const std::string& caption, Vec2 points, bool atTop) {
  // Each side is limited by itself: 320 by 50 points at 3 pixels per point is 960 by 150, but at 4
  // the height of 200 is cut to 170, and the width to the screen's if that is less.
  const Vec2 size = glm::min(points * Device::Current().PixelsPerPoint(), {Screen::Size().x, kTallestBanner});
  const Anchor edge = atTop ? Anchors::kTop : Anchors::kBottom;

  auto& canvas = overlay.Open("BannerOverlay", Overlay::Level::Banner);
  auto& banner = AddFill(canvas, Overlay::kInk, {.size = size, .anchor = edge, .pivot = edge.min}).Object();
  banner.name = kBanner;
  AddFill(banner, kWhite, {.size = {-8, -8}, .anchor = Anchors::kFill});
  // Scales with the banner's height: at 150 the picture is 111 square, placed at 90.
  AddImage(banner, kPicture, {.at = {size.y * 0.6f, 0}, .size = Vec2(size.y * 0.74f), .anchor = Anchors::kLeft});
  AddLabel(banner, kMark, {.anchor = {{0.2f, 0.4f}, {0.8f, 0.92f}}}, {.size = 56, .color = Overlay::kInk});
  AddLabel(banner, caption, {.anchor = {{0.2f, 0.1f}, {0.8f, 0.42f}}}, {.size = 30, .color = Overlay::kSoftInk});
}

void OpenFullScreen(Overlay& overlay, const std::string& caption, std::function<void()> closed) {
  auto& canvas = overlay.Open(kFullScreen, Overlay::Level::FullScreenAd);
  AddBackdrop(canvas, Overlay::kInk);

  auto& card = AddPanel(canvas, {.at = {0, -30}, .size = {860, 1060}});
  AddImage(card, kPicture, {.at = {0, 160}, .size = {500, 500}});
  AddLabel(card, kMark, {.at = {0, -230}, .size = {740, 160}}, {.size = 120, .color = Overlay::kInk});
  AddLabel(card, caption, {.at = {0, -370}, .size = {740, 80}}, {.size = 44, .color = Overlay::kSoftInk});

  auto& close =
      AddOverlayButton(canvas, kCloseButton, {.at = {-140, -140}, .size = {200, 200}, .anchor = Anchors::kTopRight});
  AddImage(*close.face, "stand-ins/close");
  // The overlay is held by reference and is closed first, so `closed` already finds it free and
  // CoversApp no longer counts it.
  close.onClick.Add(close, [&overlay, closed] {
    overlay.Close();
    closed();
  });
}

}  // namespace Sdk::TestAds
