/*
 * Serves Lua's requests of up to 1024 bytes from free lists over an arena, one list for each size
 * in steps of 8, and larger ones from the general heap. A resize takes a new block, copies and
 * gives the old one back.
 */
#include "engine/content/lua_heap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace cove {

void* LuaHeap::Reallocate(void* heap, void* block, std::size_t oldSize, std::size_t newSize) {
  LuaHeap& self = *static_cast<LuaHeap*>(heap);
  void* moved = newSize > 0 ? self.Take(newSize) : nullptr;
  // Without a block, Lua passes a type code as `oldSize`, so it must not be read as a size.
  if (block == nullptr) return moved;
  if (moved != nullptr) std::memcpy(moved, block, std::min(oldSize, newSize));
  self.GiveBack(block, oldSize);
  return moved;
}

void* LuaHeap::Take(std::size_t size) {
  if (size > kLargestKept) return std::pmr::new_delete_resource()->allocate(size);
  FreeBlock*& first = _free[StepsIn(size)];
  // A request for 20 bytes is 3 steps, so list 3 holds blocks of 24 bytes that fit any size from
  // 17 to 24.
  return first != nullptr ? std::exchange(first, first->next) : _arena.allocate(StepsIn(size) * kStep, kStep);
}

void LuaHeap::GiveBack(void* block, std::size_t size) {
  if (size > kLargestKept) return std::pmr::new_delete_resource()->deallocate(block, size);
  FreeBlock*& first = _free[StepsIn(size)];
  // The link lies in the freed block itself, which is why a step must have room for a pointer.
  first = std::construct_at(static_cast<FreeBlock*>(block), FreeBlock{first});
}

}  // namespace cove
