#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/signal.h"

namespace cove {

class Component;

/// Picks one operation by name out of those that a component offers:
///
///   void Offer(Operations& operations) override {
///     operations("Play", [this] { Play(); });
///     operations.With<float>("SetSpeed", [this](float speed) { SetSpeed(speed); });
///   }
class Operations {
 public:
  /// The operation bound to `component`, which it never outlives; empty when there is none of that name.
  static Callback Bind(Component& component, std::string_view name, const Field* argument = nullptr);

  void operator()(std::string_view name, Callback operation) {
    if (name == _wanted && _argument == nullptr) _found = std::move(operation);
  }
  template <class Argument, class Operation>
  void With(std::string_view name, Operation operation) {
    if (name != _wanted || _argument == nullptr) return;
    _found = [operation, argument = _argument->As<Argument>()] { operation(argument); };
  }

 private:
  Operations(std::string_view wanted, const Field* argument) : _wanted(wanted), _argument(argument) {}

  std::string_view _wanted;
  const Field* _argument;
  Callback _found;
};

/// An event that is wired in the content: `{ action("Sign", "SetActive", false), action("Store", "GoFishing") }`.
/// Every object offers "SetActive"; any other operation goes to the first of its components that offers it.
class ActionList {
 public:
  void Run() const {
    for (const Callback& action : _actions) action();
  }

 private:
  friend void Read(const Field& field, ActionList& out);
  std::vector<Callback> _actions;
};

}  // namespace cove
