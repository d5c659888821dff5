#pragma once

#include <array>
#include <cstdlib>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cove {

/// Gives one caller `answer`, and then keeps the line open, unless it is to hang up.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string answer, bool hangsUp = false) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "*", 1);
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

}  // namespace cove
