#include <csignal>
#include <cstdio>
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

/// Buys `arg[2]` levels of the coaster from a level of 0, lets `arg[3]` frames pass, and waits to be killed.
constexpr std::string_view kPurchaseScript = R"(
  io.stdout:setvbuf("line")
  package.path = arg[1] .. "/?.lua"
  local game = require "lib.game"
  game.begin_play { TotalMoney = "10000", LevelTicketPriceROLLER_COASTER = 0 }
  reveal "Section 1 Collider"
  tap "Section 1 Collider"
  wait(0.5)
  print("committed 0.")
  for level = 1, tonumber(arg[2]) do
    tap "UpgradeTicketPriceBtn"
    assert(store.get("LevelTicketPriceROLLER_COASTER") == level, "no level was bought")
    print(("committed %d."):format(level))
  end
  local left = money()
  frames(tonumber(arg[3]))
  print(("resting with %.17g after the purchase and %.17g now."):format(left, money()))
  local start = os.clock()
  while os.clock() - start < 10 do end
)";
/// Fewer than the money buys.
constexpr int kPurchases = 50;

class Kill : public testing::Test {
 protected:
  /// Kills the game at a random moment, at most `latest` after it printed `cue`, and gives what the save then holds.
  StoredValues PlayAndKill(std::string_view script, const std::vector<std::string>& arguments,
                           std::chrono::microseconds latest, std::string_view cue = ".\n") {
    const auto saveFolder = _folder.Path() / "save";
    const auto file = _folder.Path() / "script.lua";
    WriteFile(file, script);
    std::vector<std::string> command{BuiltProgram("playtest"), "--save-dir", saveFolder, "--fps", "10", file};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess game(command);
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
    const StoredValues values = PlayAndKill(kCountingScript, {std::to_string(kKeys)}, 300ms);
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
    const StoredValues values = PlayAndKill(kIslandScript, {ProjectFolder() / "tests/play"}, latest);
    const bool isBought = values.at("CurrentAmountIsland") == StoredValue(2);
    EXPECT_GE(2 * std::get<int>(values.at("Turn")) + (isBought ? 1 : 0), lastCommitted);
    for (const auto& [key, before, after] : keys)
      EXPECT_EQ(values.at(key), StoredValue(isBought ? after : before)) << key;
    EXPECT_EQ(std::stod(std::get<std::string>(values.at("TotalMoney"))) < 1e6, isBought);
  }
}

TEST_F(Kill, KeepsWhatAPurchaseCostWithWhatItBought) {
  for (int round = 0; round < kRounds; ++round) {
    // Right after the purchase, or a frame or two later.
    const int purchases = 1 + static_cast<int>(Random()() % kPurchases);
    const int later = static_cast<int>(Random()() % 3);
    const StoredValues values =
        PlayAndKill(kPurchaseScript, {ProjectFolder() / "tests/play", std::to_string(purchases), std::to_string(later)},
                    2ms, "now.\n");
    double left = 0;
    double now = 0;
    const std::size_t line = output.find("resting with ");
    ASSERT_EQ(std::sscanf(output.c_str() + line, "resting with %lf after the purchase and %lf now.", &left, &now), 2);

    EXPECT_EQ(values.at("LevelTicketPriceROLLER_COASTER"), StoredValue(purchases));
    // What the purchase left, and perhaps some of what the park has earned since, but not the price.
    const double money = std::stod(std::get<std::string>(values.at("TotalMoney")));
    EXPECT_GE(money, left) << purchases << " levels and " << later << " frames";
    EXPECT_LE(money, now) << purchases << " levels and " << later << " frames";
  }
}

}  // namespace
}  // namespace cove
