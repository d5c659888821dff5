#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace cove {

using Callback = std::function<void()>;

/// `callback`, but doing nothing once `owner` is gone. For callbacks that are handed to something longer-lived.
inline Callback Owned(Owner owner, Callback callback) {
  return [owner, callback = std::move(callback)] {
    if (owner.IsAlive() && callback) callback();
  };
}

namespace detail {
struct Subscriber : Tracked {
  explicit Subscriber(Owner subscriber) : owner(subscriber) {}
  bool IsListening() const { return !cancelled && owner.IsAlive(); }

  Owner owner;
  bool cancelled = false;
};
}  // namespace detail

/// Lets a subscriber leave before its owner's death. Dropping it changes nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(detail::Subscriber* subscriber) : _subscriber(subscriber) {}

  void Cancel() const {
    if (_subscriber) _subscriber->cancelled = true;
  }

 private:
  Handle<detail::Subscriber> _subscriber;
};

/// An event. Handlers run in the order added, and may subscribe, cancel and emit while they run; one that is added
/// during an emission waits for the next.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(Owner owner, Handler handler) {
    DropLeavers();
    return Subscription(_entries.emplace_back(std::make_unique<Entry>(owner, std::move(handler))).get());
  }

  /// Takes copies, since a handler may change what they were taken from.
  void Emit(Args... args) {  // NOLINT(performance-unnecessary-value-param)
    ++_depth;
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
      if (Entry& entry = *_entries[i]; entry.IsListening()) entry.handler(args...);
    }
    --_depth;
  }

  void Clear() {
    for (const auto& entry : _entries) entry->cancelled = true;
    DropLeavers();
  }

 private:
  struct Entry : detail::Subscriber {
    Entry(Owner subscriber, Handler function) : Subscriber(subscriber), handler(std::move(function)) {}
    Handler handler;
  };

  void DropLeavers() {
    if (_depth == 0) std::erase_if(_entries, [](const auto& entry) { return !entry->IsListening(); });
  }

  std::vector<std::unique_ptr<Entry>> _entries;
  int _depth = 0;
};

/// A value that tells a new subscriber what it is, and afterwards each change.
template <class T>
class Reactive {
 public:
  Reactive() = default;
  explicit Reactive(T value) : _value(std::move(value)) {}

  const T& Get() const { return _value; }
  void Set(T value) {
    if (value == _value) return;
    _value = std::move(value);
    _changed.Emit(_value);
  }

  Subscription Subscribe(Owner owner, const std::function<void(T)>& handler) {
    const Subscription subscription = _changed.Subscribe(owner, handler);
    handler(_value);
    return subscription;
  }

 private:
  T _value{};
  Signal<T> _changed;
};

}  // namespace cove
