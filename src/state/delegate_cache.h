#pragma once

#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/string_map.h"

namespace cove {

class Component;

/// Callbacks bound by the name under which a component offers an operation (`Component::Offer`).
class DelegateCache {
 public:
  /// Bound on the first request and kept while `instance` lives; it does nothing afterwards. An operation that is not
  /// offered is logged and gives an empty callback.
  static Callback GetDelegate(Component& instance, std::string_view method);

 private:
  struct Entry {
    Owner instance;
    StringMap<Callback> delegates;
  };
  static std::vector<Entry> Cache;
};

}  // namespace cove
