#include "platform/curl_http.h"

#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cove {
namespace {

using namespace std::chrono_literals;

/// Gives one caller `answer`, and then keeps the line open, unless it is to hang up.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string answer, bool hangsUp = false) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(listen(_socket, 1), 0);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::jthread([this, answer = std::move(answer), hangsUp] { Serve(answer, hangsUp); });
  }
  ~LoopbackServer() {
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
  }

  std::string Address() const { return fmt::format("http://127.0.0.1:{}/", _port); }

 private:
  void Serve(const std::string& answer, bool hangsUp) const {
    const int caller = accept(_socket, nullptr, nullptr);
    std::array<char, 4096> request{};
    recv(caller, request.data(), request.size(), 0);
    send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
    if (!hangsUp) recv(caller, request.data(), request.size(), 0);
    close(caller);
  }

  int _socket;
  int _port = 0;
  std::jthread _thread;
};

class CurlHttpTest : public testing::Test {
 protected:
  CurlHttpTest() { setenv("no_proxy", "*", 1); }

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
    EXPECT_EQ(http.GetHeader(LoopbackServer(answer, true).Address(), "date", kEndless), std::nullopt) << answer;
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
