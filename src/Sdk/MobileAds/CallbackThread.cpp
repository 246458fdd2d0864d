#include "Sdk/MobileAds/CallbackThread.h"

#include "Engine/Core/Jobs.h"

namespace Sdk {

void CallbackThread::OnLateFrame() {
  if (busy_ || outbox_.empty()) return;
  busy_ = true;

  // The main thread holds on to the batch, so that an ad in it is never destroyed on the other one.
  const auto batch = std::make_shared<const Batch>(std::exchange(outbox_, {}));
  Jobs::StartTask(
      *this, Jobs::Pace::Quick,
      [calls = batch.get()](std::stop_token) {
        for (const auto& call : *calls) call();
      },
      [this, batch] { busy_ = false; });
}

}  // namespace Sdk
