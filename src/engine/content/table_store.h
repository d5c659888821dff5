#pragma once

#include <deque>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/content/large_arena.h"
#include "engine/content/value.h"

namespace cove {

/// Owns what content values point to. There are over a hundred thousand tables, so they are packed closely.
class TableStore {
 public:
  const std::string& Keep(std::string_view text) { return _texts.emplace_back(text); }

  /// Room for tables, their items or their fields.
  template <class T>
    requires std::is_trivially_destructible_v<T>
  std::span<T> Make(std::size_t count) {
    if (count == 0) return {};
    const std::span<T> made(std::pmr::polymorphic_allocator<T>(&_arena).allocate(count), count);
    std::ranges::uninitialized_value_construct(made);
    return made;
  }

  /// The tables that constructors made, by kind and in the order of loading.
  std::map<std::string_view, std::vector<const Table*>> records;

 private:
  std::deque<std::string> _texts;
  LargeArena _arena;
};

}  // namespace cove
