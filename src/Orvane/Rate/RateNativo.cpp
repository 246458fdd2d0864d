#include "Orvane/Rate/RateNativo.h"

#include "Engine/Host/Application.h"
#include "Sdk/InAppReview/InAppReview.h"
#include "Sdk/Providers.h"

namespace Orvane {
namespace {

// The store never says whether it showed its sheet. One that has not taken the focus by now was not shown.
constexpr float kSheetSeconds = 0.25f;

}  // namespace

void RateNativo::Rate() {
  if (!androidRateRequested) Start(Review());
}

void RateNativo::OnAppFocus(bool hasFocus) {
  if (!hasFocus) abrirUrl = false;
}

Routine RateNativo::Review() {
  androidRateRequested = abrirUrl = true;
  auto& reviewManager = Sdk::Get<Sdk::InAppReview>();

  auto operation = reviewManager.RequestReviewFlow();
  const auto isDone = [&operation] { return operation->done; };
  co_await Until(isDone);
  if (!operation->error) {
    co_await NextFrame();
    operation = reviewManager.LaunchReviewFlow(operation->reviewInfo);
    co_await Until(isDone);
  }
  if (!operation->error) co_await Seconds(kSheetSeconds);

  if ((operation->error || abrirUrl) && !googlePlayStoreUrl.empty()) {
    Application::OpenUrl(googlePlayStoreUrl + Application::kIdentifier);
  }
  androidRateRequested = false;
}

}  // namespace Orvane
