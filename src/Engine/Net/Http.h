// Requests to web servers, off the main thread and with limits on time and bytes.
//
// Only http and https addresses are fetched, redirects included.
#pragma once

#include <functional>
#include <stop_token>
#include <string>

#include "Engine/Core/Ref.h"

namespace Http {

enum class Method { Get, Head };

struct Request {
  std::string url;
  Method method = Method::Get;
  float timeoutSeconds = 10;  // by the wall clock, for the whole request
  std::size_t maxBytes = 1 << 20;
};

struct Response {
  int status = 0;  // 0 unless a whole answer came
  std::string body;
  std::string error;  // what went wrong, fit for the log; empty when Ok

  bool Ok() const { return status == 200; }
};

// `done` is called on the main thread in a later frame. If the owner dies or the app quits first, the request is
// abandoned and it is not called.
void Send(const Referable& owner, Request request, std::function<void(Response)> done);

// The same from inside a job that has more to do with the answer. It blocks, so never call it on the main thread.
Response Perform(const Request& request, std::stop_token stop);

}  // namespace Http
