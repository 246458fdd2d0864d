/*
 * Sends requests through the runtime to a local test server and checks the answers. Ask turns the
 * callback into a return value by waiting until the answer is in. Failures are told apart by the
 * text of the response's error.
 */
#include "Engine/Net/Http.h"

#include "Support/EngineTest.h"
#include "Support/TestServer.h"

namespace {

using testing::HasSubstr;
using Manner = TestServer::Manner;

struct HttpTest : EngineTest {
  Http::Response Ask(Http::Request request) {
    std::optional<Http::Response> response;
    Http::Send(*this, std::move(request), [&response](Http::Response answer) { response = std::move(answer); });
    EXPECT_TRUE(AwaitNetwork(*runtime, [&] { return response.has_value(); }));
    // A wait that gives up has already failed the test; the empty response only lets it carry on.
    return response.value_or(Http::Response{});
  }

  TestServer server;
};

TEST_F(HttpTest, GetsAndHeadsThroughARedirect) {
  const auto url = server.Serve("/old", {.redirectTo = server.Serve("/new", {.body = "hello"})});
  // The body is exactly maxBytes long, so the limit itself is still allowed.
  EXPECT_EQ(Ask({.url = url, .maxBytes = 5}).body, "hello");

  const auto head = Ask({.url = url, .method = Http::Method::Head});
  EXPECT_TRUE(head.Ok());
  EXPECT_EQ(head.body, "");
}

TEST_F(HttpTest, SaysWhatWentWrong) {
  // A 204 counts as a failure here, though HTTP calls it a success. The redirect to ftp is refused
  // on the way, with another message than an address that is wrong from the start.
  const std::pair<Http::Request, const char*> cases[] = {
      {{server.Url("/nothing")}, "HTTP 404"},
      {{server.Serve("/empty", {.status = 204})}, "HTTP 204"},
      {{TestServer::RefusingUrl()}, "connect"},
      {{.url = server.Serve("/hang", {.manner = Manner::Hang}), .timeoutSeconds = 0.05f}, "Timeout"},
      {{server.Serve("/flood", {.manner = Manner::Flood})}, "over 1048576 bytes"},
      {{server.Serve("/loop", {.redirectTo = "/loop"})}, "redirects"},
      {{server.Serve("/escape", {.redirectTo = "ftp://127.0.0.1:1/"})}, "Unsupported protocol"},
      {{"file:///etc/passwd"}, "Only http and https"},
  };
  for (const auto& [request, error] : cases) {
    const auto response = Ask(request);
    EXPECT_FALSE(response.Ok()) << request.url;
    EXPECT_THAT(response.error, HasSubstr(error)) << request.url;
  }
}

TEST_F(HttpTest, QuittingAbandonsARequestThatWouldWaitForADay) {
  const auto url = server.Serve("/hang", {.manner = Manner::Hang});
  Http::Send(*this, {.url = url, .timeoutSeconds = 86400}, [](auto) { ADD_FAILURE() << "answered"; });
  // Makes sure that the request is under way; otherwise there might be nothing yet for Relaunch to
  // abandon.
  ASSERT_TRUE(AwaitNetwork(*runtime, [&] { return server.RequestCount("/hang") == 1; }));
  Relaunch();
}

}  // namespace
