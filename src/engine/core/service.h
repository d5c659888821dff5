#pragma once

#include <cassert>

namespace cove {

/// A part of the engine of which one exists at a time. The `Engine` owns it; game code reaches it through the short
/// function declared beside it, such as `Bus()` or `Time()`.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Current() {
    assert(_current != nullptr && "no engine is running");
    return static_cast<T&>(*_current);
  }

 protected:
  Service() { _current = this; }
  ~Service() { _current = nullptr; }

 private:
  static inline Service* _current = nullptr;
};

}  // namespace cove
