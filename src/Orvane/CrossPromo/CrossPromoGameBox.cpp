/*
 * Binds a box to one game of the loader's list and supplies the icon loading and the routines that
 * derived boxes build on. SetGame comes first, because the icon code reads the game through the
 * stored index. The first frame is loaded by LoadIcon; AnimateIcon then goes on loading frames
 * into the same image for as long as its routine runs.
 */
#include "Orvane/CrossPromo/CrossPromoGameBox.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/ImageLoader.h"
#include "Orvane/CrossPromo/LocalZoomEffectUI.h"

namespace Orvane::CrossPromo {
namespace {
constexpr float kFrameSeconds = 0.5f;  // real time
constexpr float kHalfSwaySeconds = 1;
}  // namespace

void CrossPromoGameBox::SetGame(int index) {
  m_index = index;
  m_hasIcon = Game().m_hasIcon;
}

void CrossPromoGameBox::LoadIcon(std::function<void()> loaded) {
  // Only this first load can clear m_hasIcon; frames loaded by the animation pass no such handler.
  const auto failed = [this] { m_hasIcon = false; };
  LoadFrame(0, failed, std::move(loaded));
}

void CrossPromoGameBox::LoadFrame(std::size_t frame, std::function<void()> failed, std::function<void()> loaded) {
  const auto& urls = Game().m_iconSpritesURLs;
  const std::string url = frame < urls.size() ? urls[frame] : "";
  const auto report = [url, failed](const std::string&) {
    Log::Warning("[ORV-CrossPromo] Game icon not retrieved: {} - FAIL", url);
    if (failed) failed();
  };
  ImageLoader::Load(*m_gameIcon, {url, Utilities::GetDefaultIcon(), report, std::move(loaded)});
}

void CrossPromoGameBox::AnimateIcon() {
  if (const std::size_t frames = Game().m_iconSpritesURLs.size(); frames > 1) Start(CR_IconAnimation(frames));
}

Routine CrossPromoGameBox::CR_IconAnimation(std::size_t frameAmount) {
  // Three frames run 0, 1, 2, 0 and so on, with a pause before each load.
  for (std::size_t frame = 0;; frame = (frame + 1) % frameAmount) {
    co_await RealSeconds(kFrameSeconds);
    LoadFrame(frame, nullptr, nullptr);
  }
}

Routine CrossPromoGameBox::Fade(float duration, std::function<void(float)> show) {
  // A duration of 0 skips the loop, so the division below never meets it.
  for (const double start = Time::Now(); Time::Now() - start < duration;) {
    show(static_cast<float>(Time::Now() - start) / duration);
    co_await EndOfFrame();
  }
}

Routine CrossPromoGameBox::CR_ZoomAnimation(float maxScaleVariation) {
  return LocalZoomEffectUI::Zoom(Object(), maxScaleVariation);
}

Routine CrossPromoGameBox::CR_RotateAnimation(float maxAngle) {
  for (const double start = Time::Now();;) {
    Object().SetLocalRotation(maxAngle * std::sin(Utilities::Sec2Rad(Time::Now() - start, kHalfSwaySeconds)));
    co_await EndOfFrame();
  }
}

}  // namespace Orvane::CrossPromo
