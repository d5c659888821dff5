#include <csignal>
#include <regex>

#include <gmock/gmock.h>

#include "app/child_process.h"
#include "app/programs.h"
#include "app/virtual_desktop.h"
#include "platform/save_database.h"
#include "support/files.h"

namespace cove {
namespace {

/// Enough for the second attraction, however the prices are tuned.
constexpr int kMoney = 1'000'000;
constexpr std::string_view kBuiltKey = "IsGameBuiledGROUND_FERRIS";

/// Prints where the buttons are that lead to the purchase, in a window of the size that it is given.
constexpr std::string_view kFindButtons = R"(
  store.set("IsTutoriaShowed", 1)
  wait_until(function() return scene() == "Backup" end, 10)
  wait(1)
  local function show(button) print(("button %.0f %.0f"):format(button.screen.x, button.screen.y)) end
  show(find("OfflineDialog/NoBtn"))
  show(find("BuildNewGameBtn"))
  send("OpenPopupConstruction_", "MANAGERMENT")
  show(find("ContentListGameInPark/BuildNewGameBtn"))
)";

std::string OutputOf(const std::vector<std::string>& command, const std::vector<std::string>& variables = {}) {
  ChildProcess program(command, variables);
  EXPECT_EQ(program.ExitStatus(), EXIT_SUCCESS) << program.Output();
  return program.Output();
}

/// The game keeps its save locked, so this reads a copy, which may have caught it in the middle of a write.
bool SaveHas(const std::filesystem::path& saveFolder, std::string_view key) {
  const ScratchFolder copy;
  for (const char* file : {"save.db", "save.db-wal"}) WriteFile(copy.Path() / file, ReadFile(saveFolder / file));
  try {
    return SaveDatabase(copy.Path() / "save.db").ReadAll().contains(key);
  } catch (const DatabaseError&) {
    return false;
  }
}

TEST(RealMouse, BuysAnAttractionInTheWindow) {
  const ScratchFolder scratch;
  const auto saveFolder = scratch.Path() / "save";
  std::filesystem::create_directory(saveFolder);
  SaveDatabase::Create(saveFolder / "save.db", {{"IsTutoriaShowed", 1},
                                                {"IsTutoriaBuildNewGameShowed", 1},
                                                {"IsTutoriaBuildNewIslandShowed", 1},
                                                {"TotalMoney", std::to_string(kMoney)}});

  const VirtualDesktop desktop;
  ChildProcess game(
      {BuiltProgram("fossil-cove"), "--save-dir", saveFolder, "--date-address", "http://127.0.0.1:1/", "--verbose"},
      {desktop.Variable()});
  ASSERT_TRUE(game.Prints("The first frame is on screen"));

  const std::vector<std::string> onWindow = {"xdotool", "search", "--sync", "--onlyvisible", "--name", "Fossil Cove"};
  std::vector<std::string> measure = onWindow;
  measure.emplace_back("getwindowgeometry");
  const std::string geometry = OutputOf(measure, {desktop.Variable()});
  std::smatch size;
  ASSERT_TRUE(std::regex_search(geometry, size, std::regex(R"(\d+x\d+)"))) << geometry;

  WriteFile(scratch.Path() / "buttons.lua", kFindButtons);
  const std::string buttons =
      OutputOf({BuiltProgram("playtest"), "--size", size.str(), scratch.Path() / "buttons.lua"});
  std::vector<std::string> clicks = onWindow;
  const std::regex place(R"(button (\d+) (\d+))");
  for (std::sregex_iterator at(buttons.begin(), buttons.end(), place), end; at != end; ++at) {
    clicks.insert(clicks.end(), {"mousemove", "--window", "%1", at->str(1), at->str(2), "click", "1", "sleep", "0.5"});
    // The first click may have found no offer to decline, and opened something in the park.
    if (at->position() == static_cast<std::ptrdiff_t>(buttons.find("button"))) {
      clicks.insert(clicks.end(), {"key", "Escape", "sleep", "0.5"});
    }
  }

  // The loading cover takes the first rounds.
  ASSERT_TRUE(Eventually([&] {
    OutputOf(clicks, {desktop.Variable()});
    return SaveHas(saveFolder, kBuiltKey);
  })) << game.Output();
  game.Signal(SIGTERM);
  ASSERT_EQ(game.ExitStatus(), EXIT_SUCCESS) << game.Output();

  const StoredValues values = SaveDatabase(saveFolder / "save.db").ReadAll();
  EXPECT_LT(std::stod(std::get<std::string>(values.at("TotalMoney"))), kMoney);
}

}  // namespace
}  // namespace cove
