/*
 * Carries out a web request with libcurl on the calling thread and turns the outcome into a
 * Response. Perform checks the address, sets up an easy handle whose write callback fills a local
 * Body, drives it through a multi handle of its own so that a stop can interrupt the wait, and
 * then reads the status. Send wraps the same call in a slow job.
 */
#include "Engine/Net/Http.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "Engine/Core/Jobs.h"
#include "Engine/Host/Application.h"
#include "Engine/Net/Curl.h"

using Engine::Curl;
using Engine::CurlLibrary;

namespace Http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kLongestPollMilliseconds = 1000;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

struct Body {
  std::size_t limit;
  std::string bytes;
};

// Taking fewer bytes than were offered makes curl give up with a write error.
std::size_t Receive(char* data, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<Body*>(target);
  // The size never passes the limit, so this subtraction cannot wrap around, while adding count to
  // the size might. With a limit of 10 and 8 bytes held, 2 more fit and 3 do not.
  if (count > body.limit - body.bytes.size()) return 0;
  body.bytes.append(data, count);
  return count;
}

// Curl keeps a pointer to the body, so it has to outlive the transfer.
void Configure(const CurlLibrary& curl, CURL* easy, const Request& request, Body& body) {
  // The option call is variadic and converts nothing: numbers must already be of type long, hence
  // the 1L and the long{...} below.
  const auto set = [&](CURLoption option, auto value) { curl.easy_setopt(easy, option, value); };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_NOBODY, long{request.method == Method::Head});
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  // To curl, zero would mean no limit at all.
  set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // or a stuck name look-up would hold up quitting
  set(CURLOPT_WRITEFUNCTION, Receive);
  set(CURLOPT_WRITEDATA, &body);
}

// Like curl_easy_perform, but a stop request ends it at once.
CURLcode Transfer(const CurlLibrary& curl, CURL* easy, std::stop_token stop) {
  const Multi multi(curl.multi_init(), curl.multi_cleanup);
  if (curl.multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  // Declared after the multi handle and so destroyed before it. Its destructor waits for a
  // callback that is running on another thread, so no wake-up reaches a handle that is gone.
  const std::stop_callback wake(stop, [&] { curl.multi_wakeup(multi.get()); });

  int running = 0;
  while (!stop.stop_requested() && curl.multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    // A stop that comes between the check above and this call is not lost, because a wake-up sent
    // early makes the next poll return at once.
    curl.multi_poll(multi.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
  }

  int unread = 0;
  const CURLMsg* message = curl.multi_info_read(multi.get(), &unread);
  // No message means that the transfer did not finish, because of a stop or a failure of the multi
  // handle.
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl.multi_remove_handle(multi.get(), easy);
  return result;
}

}  // namespace

Response Perform(const Request& request, std::stop_token stop) {
  if (!Application::IsWebAddress(request.url)) return {.error = "Only http and https addresses are fetched"};

  const CurlLibrary* curl = Curl();
  if (!curl) return {.error = "The network library is missing"};
  const Easy easy(curl->easy_init(), curl->easy_cleanup);
  if (!easy) return {.error = curl->easy_strerror(CURLE_FAILED_INIT)};

  Body body{request.maxBytes};
  Configure(*curl, easy.get(), request, body);
  const CURLcode result = Transfer(*curl, easy.get(), stop);
  if (result == CURLE_WRITE_ERROR) return {.error = fmt::format("The answer is over {} bytes", request.maxBytes)};
  if (result != CURLE_OK) return {.error = curl->easy_strerror(result)};

  long status = 0;
  curl->easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  Response response{static_cast<int>(status), std::move(body.bytes)};
  // The status and body are kept beside the error: a 404 comes back with its page and "HTTP 404".
  if (!response.Ok()) response.error = fmt::format("HTTP {}", status);
  return response;
}

void Send(const Referable& owner, Request request, std::function<void(Response)> done) {
  Jobs::Start(
      owner, Jobs::Pace::Slow, [request](std::stop_token stop) { return Perform(request, stop); }, std::move(done));
}

}  // namespace Http
