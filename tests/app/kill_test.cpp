#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "app/child_process.h"
#include "app/programs.h"
#include "platform/disk_save.h"
#include "support/files.h"

namespace cove {
namespace {

constexpr int kKeys = 40;

/// Plays the game while it sets many keys to one number in every frame, and prints each number once it is committed.
constexpr std::string_view kCountingScript = R"(
  io.stdout:setvbuf("line")
  store.set("IsTutoriaShowed", 1)
  for count = (store.get("Count1") or 0) + 1, math.maxinteger do
    for key = 1, tonumber(arg[1]) do store.set("Count" .. key, count) end
    frames(1)
    print("committed " .. count .. ".")
  end
)";

int LastCommitted(const std::string& output) {
  constexpr std::string_view kWord = "committed ";
  return std::stoi(output.substr(output.rfind(kWord, output.rfind(".\n")) + kWord.size()));
}

// For a long run: app_tests --gtest_filter='Kill.*' --gtest_repeat=200
TEST(Kill, LosesNothingCommittedAndLeavesNoFrameHalfWritten) {
  const ScratchFolder folder;
  const auto saveFolder = folder.Path() / "save";
  const auto script = folder.Path() / "count.lua";
  WriteFile(script, kCountingScript);
  std::minstd_rand random(testing::UnitTest::GetInstance()->random_seed());

  for (int round = 0; round < 5; ++round) {
    ChildProcess game({BuiltProgram("playtest"), "--save-dir", saveFolder, script, std::to_string(kKeys)});
    ASSERT_TRUE(game.Prints(".\ncommitted"));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 300'000));
    game.Signal(SIGKILL);
    ASSERT_EQ(game.ExitStatus(), 128 + SIGKILL) << game.Output();

    const FolderLock lock(saveFolder);
    DiskSave save(lock);
    ASSERT_EQ(save.Recovery(), SaveRecovery::None);
    const StoredValues values = save.Load();
    const int count = std::get<int>(values.at("Count1"));
    EXPECT_GE(count, LastCommitted(game.Output()));
    for (int key = 2; key <= kKeys; ++key) EXPECT_EQ(values.at("Count" + std::to_string(key)), StoredValue(count));
  }
}

}  // namespace
}  // namespace cove
