/*
 * Feeds an arena with blocks aligned to 2 MiB and advises the kernel to back them with huge pages.
 * The arena takes its first block, of at least 8 MiB, when something is first allocated, and one
 * source serves all arenas of the process.
 */
#include "engine/content/large_arena.h"

#include <new>

#include <sys/mman.h>

namespace cove {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kFirstBlock = 4 * kLargePage;

class LargePages final : public std::pmr::memory_resource {
  void* do_allocate(std::size_t size, std::size_t /*alignment*/) override {
    // The alignment asked for can be ignored as long as it is at most 2 MiB.
    void* block = operator new(size, std::align_val_t{kLargePage});
    madvise(block, size, MADV_HUGEPAGE);
    return block;
  }
  void do_deallocate(void* block, std::size_t /*size*/, std::size_t /*alignment*/) override {
    operator delete(block, std::align_val_t{kLargePage});
  }
  bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
};

LargePages* TheLargePages() {
  static LargePages pages;
  return &pages;
}

}  // namespace

LargeArena::LargeArena() : monotonic_buffer_resource(kFirstBlock, TheLargePages()) {}

}  // namespace cove
