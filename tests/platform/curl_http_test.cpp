/*
 * Runs the client against a small server on the loopback address that gives one canned answer, and
 * checks which header value comes back. Requests are polled to their end through Ask, except where
 * a test holds the server back to see that polling does not block.
 */
#include "platform/curl_http.h"

#include <thread>

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace cove {
namespace {

using namespace std::chrono_literals;

class CurlHttpTest : public testing::Test {
 protected:
  /// So long that a request which waits for it runs into the test's own time limit.
  static constexpr auto kEndless = 24h;

  /// Polls the request until it ends, as the frames do.
  std::optional<std::string> Ask(const std::string& address, std::chrono::milliseconds patience = kEndless) {
    const std::unique_ptr<HeaderRequest> request = http.AskHeader(address, "date", patience);
    while (!request->Poll()) std::this_thread::sleep_for(1ms);
    return request->Header();
  }

  CurlHttp http;
};

TEST_F(CurlHttpTest, GivesTheHeaderOfAnyAnswerWithoutWaitingForItsBody) {
  for (const char* answer : {"HTTP/1.1 200 OK\r\nDate: today\r\nContent-Length: 0\r\n\r\n",
                             "HTTP/1.1 200 OK\r\nDATE:  today \r\nContent-Length: 9999\r\n\r\nthe body never ends",
                             "HTTP/1.1 301 Moved\r\nLocation: /there\r\ndate: today\r\nContent-Length: 0\r\n\r\n"}) {
    // The server is a temporary that lives until the end of this statement, so it is there for the
    // whole of Ask.
    EXPECT_EQ(Ask(LoopbackServer(answer).Address()), "today") << answer;
  }
}

TEST_F(CurlHttpTest, GivesNothingForABadAnswer) {
  // The third answer breaks off inside its date line. The fourth holds two near misses: Update
  // merely ends in the wanted name, and its Date comes after the blank line, so it belongs to the
  // body.
  for (const char* answer : {"", "\x01\xff noise\r\nDate: today\r\n\r\n", "HTTP/1.1 200 OK\r\nDate: tod",
                             "HTTP/1.1 500 Oops\r\nUpdate: today\r\n\r\nDate: today\r\n"}) {
    EXPECT_EQ(Ask(LoopbackServer(answer, {.hangsUp = true}).Address()), std::nullopt) << answer;
  }
}

TEST_F(CurlHttpTest, GivesUpOnASilentServer) {
  for (const auto patience : {0ms, 50ms}) EXPECT_EQ(Ask(LoopbackServer("").Address(), patience), std::nullopt);
}

TEST_F(CurlHttpTest, NeverWaitsForTheServerAndHangsUpWhenDropped) {
  LoopbackServer server("HTTP/1.1 200 OK\r\nDate: today\r\nContent-Length: 0\r\n\r\n", {.heldBack = true});
  std::unique_ptr<HeaderRequest> request = http.AskHeader(server.Address(), "date", kEndless);
  for (int poll = 0; poll < 20; ++poll) {
    EXPECT_FALSE(request->Poll());
    std::this_thread::sleep_for(1ms);
  }
  // The server takes its next caller only once the first has hung up.
  request.reset();
  server.Release();
  EXPECT_EQ(Ask(server.Address()), "today");
}

TEST_F(CurlHttpTest, SpeaksNothingButHttp) {
  const LoopbackServer server("");
  // Swapping the leading "http" for "ftp" leaves the rest of the address as it was, so the scheme
  // alone decides the outcome.
  EXPECT_EQ(Ask("ftp" + server.Address().substr(4)), std::nullopt);
}

}  // namespace
}  // namespace cove
