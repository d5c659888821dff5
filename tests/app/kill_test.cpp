#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "app/child_process.h"
#include "app/programs.h"
#include "platform/disk_save.h"
#include "support/files.h"
#include "support/project_folder.h"

namespace cove {
namespace {

using namespace std::chrono_literals;

constexpr int kKeys = 40;
constexpr int kRounds = 3;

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

/// Fills the first island's park and buys the second island by taps. "Turn" counts the runs.
constexpr std::string_view kIslandScript = R"(
  io.stdout:setvbuf("line")
  package.path = arg[1] .. "/?.lua"
  local game, saves = require "lib.game", require "lib.saves"
  local turn = (store.get("Turn") or 0) + 1
  local park = saves.park { islands = 1, rides = 3, level = 30 }
  park.Turn, park.TotalMoney, park.IsUpgradeSecurityGuard = turn, "1e15", 1
  game.begin_play(park)
  tap "OpenIslandBtn"
  wait(0.5)
  print("committed " .. 2 * turn .. ".")
  wait(1)
  tap "OpenNewIslandBtn"
  assert(scene() == "Loading", "no island was bought")
  print("committed " .. 2 * turn + 1 .. ".")
  wait(math.huge)
)";

class Kill : public testing::Test {
 protected:
  /// Kills the game at a random moment, at most `latest` after its first commit, and gives what the save then holds.
  StoredValues PlayAndKill(std::string_view script, const std::string& argument, std::chrono::microseconds latest) {
    static std::minstd_rand random(testing::UnitTest::GetInstance()->random_seed());
    const auto saveFolder = _folder.Path() / "save";
    const auto file = _folder.Path() / "script.lua";
    WriteFile(file, script);
    ChildProcess game({BuiltProgram("playtest"), "--save-dir", saveFolder, "--fps", "10", file, argument});
    EXPECT_TRUE(game.Prints(".\n"));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % latest.count()));
    game.Signal(SIGKILL);
    EXPECT_EQ(game.ExitStatus(), 128 + SIGKILL) << game.Output();

    constexpr std::string_view kWord = "committed ";
    const std::string output = game.Output();
    lastCommitted = std::stoi(output.substr(output.rfind(kWord, output.rfind(".\n")) + kWord.size()));

    const FolderLock lock(saveFolder);
    DiskSave save(lock);
    EXPECT_EQ(save.Recovery(), SaveRecovery::None);
    return save.Load();
  }

  int lastCommitted = 0;

 private:
  ScratchFolder _folder;
};

TEST_F(Kill, LosesNothingCommittedAndLeavesNoFrameHalfWritten) {
  for (int round = 0; round < kRounds; ++round) {
    const StoredValues values = PlayAndKill(kCountingScript, std::to_string(kKeys), 300ms);
    const int count = std::get<int>(values.at("Count1"));
    EXPECT_GE(count, lastCommitted);
    for (int key = 2; key <= kKeys; ++key) EXPECT_EQ(values.at("Count" + std::to_string(key)), StoredValue(count));
  }
}

TEST_F(Kill, LeavesNoIslandHalfBought) {
  // Each with its value before the purchase and after it.
  const std::tuple<std::string, int, int> keys[] = {
      {"IsGameBuiledWHEEL", 1, 0},   {"LevelTicketPriceROLLER_COASTER", 30, 0},
      {"LevelSeatWHEEL", 3, 0},      {"CurrentAmountEntranceTicket", 6, 1},
      {"CurrentParkSpacing", 31, 0}, {"IsUpgradeSecurityGuard", 1, 0},
  };
  // The shortest spans gather kills around the purchase, and the longest reaches the park that follows.
  for (const auto latest : {10ms, 50ms, 500ms}) {
    const StoredValues values = PlayAndKill(kIslandScript, ProjectFolder() / "tests/play", latest);
    const bool isBought = values.at("CurrentAmountIsland") == StoredValue(2);
    EXPECT_GE(2 * std::get<int>(values.at("Turn")) + (isBought ? 1 : 0), lastCommitted);
    for (const auto& [key, before, after] : keys)
      EXPECT_EQ(values.at(key), StoredValue(isBought ? after : before)) << key;
    EXPECT_EQ(std::stod(std::get<std::string>(values.at("TotalMoney"))) < 1e6, isBought);
  }
}

}  // namespace
}  // namespace cove
