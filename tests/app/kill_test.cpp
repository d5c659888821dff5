#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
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

/// Buys one level of the coaster after another from a level of 0, and prints the money left after each.
constexpr std::string_view kPurchaseScript = R"(
  io.stdout:setvbuf("line")
  package.path = arg[1] .. "/?.lua"
  local game = require "lib.game"
  game.begin_play { TotalMoney = "10000", LevelTicketPriceROLLER_COASTER = 0 }
  reveal "Section 1 Collider"
  tap "Section 1 Collider"
  wait(0.5)
  for level = 0, math.huge do
    if level > 0 then tap "UpgradeTicketPriceBtn" end
    assert(store.get("LevelTicketPriceROLLER_COASTER") == level, "no level was bought")
    print(("committed %d, leaving %.17g."):format(level, money()))
  end
)";
/// Fewer than the money buys.
constexpr int kPurchases = 50;

class Kill : public testing::Test {
 protected:
  /// Kills the game at a random moment, at most `latest` after it printed `cue`, and gives what the save then holds.
  StoredValues PlayAndKill(std::string_view script, const std::string& argument, std::chrono::microseconds latest,
                           std::string_view cue = ".\n") {
    const auto saveFolder = _folder.Path() / "save";
    const auto file = _folder.Path() / "script.lua";
    WriteFile(file, script);
    ChildProcess game({BuiltProgram("playtest"), "--save-dir", saveFolder, "--fps", "10", file, argument});
    EXPECT_TRUE(game.Prints(cue));
    std::this_thread::sleep_for(std::chrono::microseconds(Random()() % latest.count()));
    game.Signal(SIGKILL);
    EXPECT_EQ(game.ExitStatus(), 128 + SIGKILL) << game.Output();

    constexpr std::string_view kWord = "committed ";
    output = game.Output();
    lastCommitted = std::stoi(output.substr(output.rfind(kWord, output.rfind(".\n")) + kWord.size()));

    const FolderLock lock(saveFolder);
    DiskSave save(lock);
    EXPECT_EQ(save.Recovery(), SaveRecovery::None);
    return save.Load();
  }

  static std::minstd_rand& Random() {
    static std::minstd_rand random(testing::UnitTest::GetInstance()->random_seed());
    return random;
  }

  int lastCommitted = 0;
  std::string output;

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

TEST_F(Kill, KeepsWhatAPurchaseCostWithWhatItBought) {
  for (int round = 0; round < kRounds; ++round) {
    // Right after the game has told of a purchase: mostly before its next frame is through.
    const int purchase = 1 + static_cast<int>(Random()() % kPurchases);
    const StoredValues values =
        PlayAndKill(kPurchaseScript, ProjectFolder() / "tests/play", 2ms, fmt::format("committed {},", purchase));
    std::map<int, double> left;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      int level = 0;
      double money = 0;
      if (std::sscanf(line.c_str(), "committed %d, leaving %lf.", &level, &money) == 2) left[level] = money;
    }
    const int level = std::get<int>(values.at("LevelTicketPriceROLLER_COASTER"));
    const double money = std::stod(std::get<std::string>(values.at("TotalMoney")));
    ASSERT_GE(level, purchase);
    // The kill may have come between the commit and the print.
    if (left.contains(level)) {
      EXPECT_GE(money, left[level]) << "level " << level;
    }
    // The park earns much less in a few frames than a level costs.
    EXPECT_LT(money, left.at(level - 1)) << "level " << level;
  }
}

}  // namespace
}  // namespace cove
