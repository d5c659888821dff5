#include "engine/core/thread_priority.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace cove {

void YieldToTheFrames() {
#ifdef __linux__
  // A thread's nice value is its own on Linux.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

}  // namespace cove
