#include "engine/core/work_crew.h"

#include <array>
#include <atomic>

#include <gtest/gtest.h>

namespace cove {
namespace {

TEST(WorkCrew, DoesEachItemOnceAndIsDoneWhenFinishReturns) {
  for (const unsigned helpers : {0U, 1U, 3U}) {
    WorkCrew crew(helpers);
    for (int piece = 0; piece < 300; ++piece) {
      std::array<std::atomic<int>, 64> done{};
      const std::size_t count = piece % 65;
      crew.Start(count, [&done](std::size_t item) {
        // Long enough that helpers are still at work when the starting thread runs out of items.
        const volatile int turns = 30000;
        for (int i = 0; i < turns; i = i + 1) {
        }
        done[item].fetch_add(1, std::memory_order_relaxed);
      });
      // The thread that started it goes on with its own work meanwhile.
      int own = 0;
      for (int i = 0; i < piece % 7 * 100; ++i) own += i;
      crew.Finish();
      for (std::size_t item = 0; item < done.size(); ++item) {
        ASSERT_EQ(done[item].load(), item < count ? 1 : 0) << helpers << " helpers, piece " << piece << ", " << own;
      }
    }
  }
}

}  // namespace
}  // namespace cove
