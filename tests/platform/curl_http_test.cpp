#include "platform/curl_http.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace cove {
namespace {

using namespace std::chrono_literals;

class CurlHttpTest : public testing::Test {
 protected:
  /// So long that a request which waits for it runs into the test's own time limit.
  static constexpr auto kEndless = 24h;
  CurlHttp http;
};

TEST_F(CurlHttpTest, GivesTheHeaderOfAnyAnswerWithoutWaitingForItsBody) {
  for (const char* answer : {"HTTP/1.1 200 OK\r\nDate: today\r\nContent-Length: 0\r\n\r\n",
                             "HTTP/1.1 200 OK\r\nDATE:  today \r\nContent-Length: 9999\r\n\r\nthe body never ends",
                             "HTTP/1.1 301 Moved\r\nLocation: /there\r\ndate: today\r\nContent-Length: 0\r\n\r\n"}) {
    EXPECT_EQ(http.GetHeader(LoopbackServer(answer).Address(), "date", kEndless), "today") << answer;
  }
}

TEST_F(CurlHttpTest, GivesNothingForABadAnswer) {
  for (const char* answer : {"", "\x01\xff noise\r\nDate: today\r\n\r\n", "HTTP/1.1 200 OK\r\nDate: tod",
                             "HTTP/1.1 500 Oops\r\nUpdate: today\r\n\r\nDate: today\r\n"}) {
    EXPECT_EQ(http.GetHeader(LoopbackServer(answer, {.hangsUp = true}).Address(), "date", kEndless), std::nullopt)
        << answer;
  }
}

TEST_F(CurlHttpTest, GivesUpOnASilentServer) {
  for (const auto patience : {0ms, 50ms}) {
    EXPECT_EQ(http.GetHeader(LoopbackServer("").Address(), "date", patience), std::nullopt);
  }
}

TEST_F(CurlHttpTest, SpeaksNothingButHttp) {
  const LoopbackServer server("");
  EXPECT_EQ(http.GetHeader("ftp" + server.Address().substr(4), "date", kEndless), std::nullopt);
}

}  // namespace
}  // namespace cove
