#include "Orvane/Utility/NetworkChecker.h"

#include "Engine/Net/Http.h"

namespace Orvane {

NetworkChecker& NetworkChecker::SetUrl(std::string url) {
  _url = std::move(url);
  return *this;
}

NetworkChecker& NetworkChecker::SetTimeout(int seconds) {
  _timeout = seconds;
  return *this;
}

void NetworkChecker::AddCallback(Callback callback) {
  if (callback) onSyncResult.Add(*this, std::move(callback));
}

Routine NetworkChecker::InternetConnectionCheck(Callback callback) {
  AddCallback(std::move(callback));
  if (std::exchange(_isChecking, true)) co_return;

  // The request belongs to the checker, so those who joined it are answered even if this routine is stopped.
  const Http::Request probe{.url = _url, .method = Http::Method::Head, .timeoutSeconds = static_cast<float>(_timeout)};
  Http::Send(*this, probe, [this](const Http::Response& response) {
    _isChecking = false;
    onSyncResult.RaiseAndClear(response.Ok());
  });

  const Ref<NetworkChecker> self = this;
  co_await Until([&self] { return !self || !self->_isChecking; });
}

}  // namespace Orvane
