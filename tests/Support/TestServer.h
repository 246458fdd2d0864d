// A real web server on the loopback address, for as long as this object lives.
#pragma once

#include <functional>
#include <memory>
#include <string>

class Runtime;

class TestServer {
 public:
  enum class Manner {
    Answer,
    Hang,   // takes the request and says nothing
    Flood,  // sends a body that never ends
    Break,  // announces the whole body and hangs up half way through it
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string redirectTo;
    Manner manner = Manner::Answer;
  };

  TestServer();
  ~TestServer();

  // Sets or changes what a path ("/config") answers, and gives its address. Every other path is a 404.
  std::string Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path) const;
  int RequestCount(const std::string& path) const;

  // An address where connections are refused.
  static std::string RefusingUrl();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Runs frames in which no time passes until the condition holds, so that a server's speed never shows in a test's
// clocks. False if it still does not hold after a long while.
[[nodiscard]] bool AwaitNetwork(Runtime& runtime, const std::function<bool()>& condition);

// The same for those who run their frames in another way.
[[nodiscard]] bool AwaitNetwork(const std::function<void()>& runFrame, const std::function<bool()>& condition);
