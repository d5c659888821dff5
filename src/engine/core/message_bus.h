#pragma once

#include <any>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/core/string_map.h"

namespace cove {

struct Message {
  std::string name;
  std::any payload;

  /// Null when there is no payload or it has another type.
  template <class T>
  const T* Payload() const {
    return std::any_cast<T>(&payload);
  }
};

/// When a change of listeners takes effect.
enum class Takes {
  /// At the bus's next step: removals first, then additions, each from the last queued to the first.
  NextFrame,
  Now,
};

/// Publish and subscribe by name. A message is delivered inside the sending call, to the listeners in the order in
/// which they took effect; handlers may send, listen and stop listening.
///
/// A handler takes nothing, the `Message`, or its payload: `void OnOpen(ConstructionType type)`.
class MessageBus : public Service<MessageBus> {
 public:
  void Send(std::string_view name) { Deliver(name, {}); }
  template <class Payload>
  void Send(std::string_view name, Payload payload) {
    Deliver(name, std::any(std::move(payload)));
  }
  void Send(const Message& message) { Deliver(message.name, message.payload); }

  /// Listens with an operation of `target`, for as long as it lives. Added twice, it runs twice.
  template <class Target, class Class, class... Args>
  void Listen(std::string_view name, Target* target, void (Class::*operation)(Args...), Takes takes) {
    auto handler = [target, operation](const Message& message) {
      Invoke<Args...>([&](auto&... args) { (target->*operation)(args...); }, message);
    };
    Add(std::make_unique<Listener>(Identity(name, target, operation), std::move(handler)), takes);
  }
  /// Listens with a function, for as long as `owner` lives.
  template <class Function>
  void Listen(std::string_view name, Owner owner, Function function, Takes takes) {
    Handler handler = Adapt(std::function(std::move(function)));
    Add(std::make_unique<Listener>(Registration{std::string(name), owner, {}}, std::move(handler)), takes);
  }
  /// Drops one registration of that operation, if there is one.
  template <class Target, class Class, class... Args>
  void Unlisten(std::string_view name, Target* target, void (Class::*operation)(Args...), Takes takes) {
    Remove(Identity(name, target, operation), takes);
  }

  /// Drops every listener and every queued change.
  void Clear();
  /// Applies the queued changes.
  void Step();

  /// How often a message of that name has been sent.
  int SentCount(std::string_view name) const;
  std::size_t ListenerCount() const;

 private:
  using Handler = std::function<void(const Message&)>;

  struct Registration {
    std::string name;
    Owner owner;
    /// The bytes of the pointer to the operation; empty for a function, which equals no other.
    std::string operation;
    bool operator==(const Registration&) const = default;
  };
  struct Listener {
    Listener(Registration who, Handler what) : registration(std::move(who)), handler(std::move(what)) {}
    bool IsListening() const { return !removed && registration.owner.IsAlive(); }

    Registration registration;
    Handler handler;
    bool removed = false;
  };
  struct Channel {
    std::vector<std::unique_ptr<Listener>> listeners;
    int sent = 0;
  };

  template <class Operation>
  static Registration Identity(std::string_view name, Owner target, Operation operation) {
    const auto bytes = std::bit_cast<std::array<char, sizeof operation>>(operation);
    return {std::string(name), target, std::string(bytes.begin(), bytes.end())};
  }

  template <class... Args>
  static Handler Adapt(std::function<void(Args...)> function) {
    return [function = std::move(function)](const Message& message) { Invoke<Args...>(function, message); };
  }

  template <class... Args, class Function>
  static void Invoke(const Function& function, const Message& message) {
    if constexpr (sizeof...(Args) == 0) {
      function();
    } else if constexpr ((std::is_same_v<std::remove_cvref_t<Args>, Message> && ...)) {
      function(message);
    } else if (const auto* payload = message.Payload<std::remove_cvref_t<Args>...>()) {
      function(*payload);
    } else {
      ReportWrongPayload(message);
    }
  }

  static void ReportWrongPayload(const Message& message);
  Channel& ChannelNamed(std::string_view name);
  void Deliver(std::string_view name, std::any payload);
  void Add(std::unique_ptr<Listener> listener, Takes takes);
  void Remove(Registration registration, Takes takes);
  void DropLeavers(Channel& channel) const;

  StringMap<Channel> _channels;
  std::vector<std::unique_ptr<Listener>> _queuedAdditions;
  std::vector<Registration> _queuedRemovals;
  int _deliveries = 0;
};

inline MessageBus& Bus() { return MessageBus::Current(); }

}  // namespace cove
