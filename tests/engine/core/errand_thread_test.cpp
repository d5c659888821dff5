/*
 * Posts small errands to an ErrandThread and checks that they run in the order posted, on one
 * thread that is not the caller's. Both Wait and the destructor have to return only when
 * everything posted has run.
 */
#include "engine/core/errand_thread.h"

#include <chrono>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace cove {
namespace {

TEST(ErrandThread, RunsErrandsInTurnOnAThreadOfItsOwnAndWaitsForThem) {
  ErrandThread errands;
  for (int round = 0; round < 40; ++round) {
    std::vector<int> done;
    std::vector<std::thread::id> runners;
    // Goes through 0, 1, 2 and 3, so a Wait with nothing posted is tried too.
    const int count = round % 4;
    for (int errand = 0; errand < count; ++errand) {
      // The vectors are shared by reference and need no lock, as they are read only after Wait;
      // the number is copied because the loop changes it.
      errands.Post([&, errand] {
        // Slow enough that the errands queue up behind one another.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        done.push_back(errand);
        runners.push_back(std::this_thread::get_id());
      });
    }
    errands.Wait();
    std::vector<int> expected(count);
    std::iota(expected.begin(), expected.end(), 0);
    ASSERT_EQ(done, expected) << round;
    for (const std::thread::id runner : runners) {
      ASSERT_NE(runner, std::this_thread::get_id());
      ASSERT_EQ(runner, runners.front());
    }
  }
}

TEST(ErrandThread, RunsWhatIsLeftBeforeItEnds) {
  std::vector<int> done;
  std::thread::id runner;
  {
    ErrandThread errands;
    errands.Post([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done.push_back(1);
      runner = std::this_thread::get_id();
    });
    errands.Post([&] { done.push_back(2); });
  }
  EXPECT_EQ(done, (std::vector<int>{1, 2}));
  EXPECT_NE(runner, std::this_thread::get_id());
}

}  // namespace
}  // namespace cove
