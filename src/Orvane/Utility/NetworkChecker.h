// Finds out whether the device is online by asking an address for its headers.
#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace Orvane {

class NetworkChecker : public Referable {
 public:
  using Callback = std::function<void(bool online)>;

  explicit NetworkChecker(std::string url = {}) : _url(std::move(url)) {}

  NetworkChecker& SetUrl(std::string url);
  NetworkChecker& SetTimeout(int seconds);

  // It is answered once, by the running probe or the next.
  void AddCallback(Callback callback);
  bool isChecking() const { return _isChecking; }

  // Probes and waits for the answer, or joins the running probe and ends at once. Only a 200 counts as online.
  Routine InternetConnectionCheck(Callback callback);

 private:
  int _timeout = 5;
  std::string _url;
  bool _isChecking = false;
  Event<bool> onSyncResult;
};

}  // namespace Orvane
