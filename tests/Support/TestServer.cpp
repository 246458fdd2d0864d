/*
 * Serves canned replies over HTTP from threads of its own while the test's thread runs frames. One
 * mutex guards the replies, the counts and the closing flag that both sides use. A reply is looked
 * up as its request arrives, so a test may change it between requests.
 */
#include "Support/TestServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "Engine/Host/Runtime.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kLoopback = "127.0.0.1";

std::string Address(int port, const std::string& path) {
  return std::string("http://") + kLoopback + ":" + std::to_string(port) + path;
}

// The server calls this again and again, 64 KiB a time, until a write fails because the client has
// gone.
bool Flood(std::size_t, httplib::DataSink& sink) {
  const std::string block(1 << 16, ' ');
  return sink.write(block.data(), block.size());
}

// The length announced is the whole body's, and returning false ends the transfer early: of 10
// bytes promised, 5 are sent.
void BreakOff(httplib::Response& response) {
  const std::string body = std::exchange(response.body, {});
  response.set_content_provider(body.size(), "text/plain", [body](std::size_t, std::size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

}  // namespace

struct TestServer::State {
  httplib::Server server;
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::condition_variable closed;
  bool closing = false;
  std::map<std::string, Reply> replies;
  std::map<std::string, int> requests;

  void Answer(const std::string& path, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Counted before any wait, so that a test can see a hanging request arrive.
    ++requests[path];
    const Reply reply = replies.contains(path) ? replies[path] : Reply{.status = 404};
    // Waiting releases the mutex, so other requests and Serve go on meanwhile; `reply` is a copy
    // that they cannot change.
    if (reply.manner == Manner::Hang) closed.wait(lock, [this] { return closing; });

    response.status = reply.status;
    response.body = reply.body;
    if (reply.manner == Manner::Flood) response.set_chunked_content_provider("text/plain", Flood);
    if (reply.manner == Manner::Break) BreakOff(response);
    // This puts a redirect status in place of the one set above.
    if (!reply.redirectTo.empty()) response.set_redirect(reply.redirectTo);
  }
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
  setenv("no_proxy", kLoopback, 1);
  state_->server.set_keep_alive_max_count(1);
  state_->server.Get(".*", [this](const auto& request, auto& response) { state_->Answer(request.path, response); });
  // Any free port will do, so servers of tests run side by side do not collide.
  state_->port = state_->server.bind_to_any_port(kLoopback);
  if (state_->port < 0) throw std::runtime_error("no free port on the loopback address");
  state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
  while (!state_->server.is_running()) std::this_thread::sleep_for(1ms);
}

TestServer::~TestServer() {
  {
    const std::scoped_lock lock(state_->mutex);
    // Hanging requests must be let go first, or join would wait for them for ever.
    state_->closing = true;
  }
  state_->closed.notify_all();
  state_->server.stop();
  state_->listener.join();
}

std::string TestServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(state_->mutex);
  state_->replies[path] = std::move(reply);
  return Url(path);
}

std::string TestServer::Url(const std::string& path) const { return Address(state_->port, path); }

int TestServer::RequestCount(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  // A path never asked for gets an entry of 0.
  return state_->requests[path];
}

// Port 1 is privileged and long out of use, so no other test's server can be there.
std::string TestServer::RefusingUrl() { return Address(1, "/"); }

bool AwaitNetwork(Runtime& runtime, const std::function<bool()>& condition) {
  return AwaitNetwork([&runtime] { runtime.RunFrame(0); }, condition);
}

bool AwaitNetwork(const std::function<void()>& runFrame, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // Tested before the deadline and before any frame, so a condition that already holds costs no
  // frame.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
    runFrame();
  }
  return true;
}
