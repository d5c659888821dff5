#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace cove {

/// How a `LoopbackServer` answers.
struct LoopbackManner {
  bool hangsUp = false;
  /// The pause before each byte of the answer.
  std::chrono::milliseconds trickle{0};
  /// Nobody hears a byte before `Release`.
  bool heldBack = false;
};

/// Gives each caller, one after the other, `answer`, and then keeps the line open until the caller hangs up, unless it
/// is to hang up itself.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string answer, LoopbackManner manner = {})
      : _socket(socket(AF_INET, SOCK_STREAM, 0)), _manner(manner), _released(!manner.heldBack) {
    setenv("no_proxy", "*", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(_socket, 4) != 0) {
      close(_socket);
      throw std::runtime_error("no port on loopback is free");
    }
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::jthread([this, answer = std::move(answer)] { Serve(answer); });
  }
  ~LoopbackServer() {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _changed.notify_all();
    shutdown(_socket, SHUT_RDWR);
    if (const int caller = _caller; caller >= 0) shutdown(caller, SHUT_RDWR);
    _thread.join();
    close(_socket);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Address() const { return fmt::format("http://127.0.0.1:{}/", _port); }
  /// Lets a held-back answer go.
  void Release() {
    {
      const std::scoped_lock lock(_mutex);
      _released = true;
    }
    _changed.notify_all();
  }

 private:
  void Serve(const std::string& answer) {
    for (int caller = 0; (caller = accept(_socket, nullptr, nullptr)) >= 0;) {
      _caller = caller;
      if (!IsStopping()) Talk(caller, answer);
      _caller = -1;
      close(caller);
    }
  }

  void Talk(int caller, const std::string& answer) {
    std::array<char, 4096> request{};
    recv(caller, request.data(), request.size(), 0);
    if (!Await(std::chrono::hours(24), [this] { return _released; })) return;
    if (_manner.trickle.count() == 0) {
      send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
    } else {
      for (const char byte : answer) {
        if (!Await(_manner.trickle, [] { return false; }) || send(caller, &byte, 1, MSG_NOSIGNAL) != 1) return;
      }
    }
    if (!_manner.hangsUp) recv(caller, request.data(), request.size(), 0);
  }

  /// Waits until `done` holds or the time is up; false when the server is stopping.
  template <class Done>
  bool Await(std::chrono::milliseconds time, Done done) {
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, time, [&] { return _stopping || done(); });
    return !_stopping;
  }
  bool IsStopping() {
    const std::scoped_lock lock(_mutex);
    return _stopping;
  }

  int _socket;
  int _port = 0;
  LoopbackManner _manner;
  std::atomic<int> _caller = -1;
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _released;
  bool _stopping = false;
  std::jthread _thread;
};

}  // namespace cove
