#pragma once

#include <cstdint>

namespace cove {

/// How often this thread has taken memory from the heap.
std::int64_t AllocationCount();

}  // namespace cove
