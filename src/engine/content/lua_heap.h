#pragma once

#include <array>
#include <cstddef>

#include "engine/content/large_arena.h"

namespace cove {

/// The memory of one Lua state. Content makes and drops about a million small tables, which would leave the general
/// heap slow and full of holes; here they are kept apart, by size, and go back to the system all at once.
class LuaHeap {
 public:
  /// A `lua_Alloc`, whose first argument is a `LuaHeap`.
  static void* Reallocate(void* heap, void* block, std::size_t oldSize, std::size_t newSize);

 private:
  static constexpr std::size_t kStep = 8;
  static constexpr std::size_t kLargestKept = 1024;

  struct FreeBlock {
    FreeBlock* next;
  };

  static std::size_t StepsIn(std::size_t size) { return (size + kStep - 1) / kStep; }
  void* Take(std::size_t size);
  void GiveBack(void* block, std::size_t size);

  LargeArena _arena;
  /// By their size in steps.
  std::array<FreeBlock*, kLargestKept / kStep + 1> _free{};
};

}  // namespace cove
