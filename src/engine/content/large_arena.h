#pragma once

#include <memory_resource>

namespace cove {

/// Memory that is only given back all at once, for the tens of megabytes that reading the content goes through. It
/// asks the system for large pages, since touching that much in small ones takes a third of the reading's time.
class LargeArena final : public std::pmr::monotonic_buffer_resource {
 public:
  LargeArena();
};

}  // namespace cove
