/*
 * Writes Lua scripts into a scratch folder, runs each with the playtest program and judges it by
 * the exit status and the printed text. Play replaces `output` on every run, while the folder
 * lasts for the whole test, so files and saves from one run are there for the next.
 */
#include <functional>

#include <gmock/gmock.h>

#include "app/child_process.h"
#include "app/programs.h"
#include "support/files.h"

namespace cove {
namespace {

using testing::HasSubstr;

class Playtest : public testing::Test {
 protected:
  /// Gives the exit status.
  int Play(std::string_view script, std::vector<std::string> options = {}, const std::vector<std::string>& rest = {}) {
    WriteFile(folder.Path() / "script.lua", script);
    options.insert(options.begin(), BuiltProgram("playtest"));
    // What stands before the script's path is for playtest; what follows it reaches the script as
    // arg[1] and on, even if it looks like an option.
    options.push_back(folder.Path() / "script.lua");
    options.insert(options.end(), rest.begin(), rest.end());
    ChildProcess playtest(options);
    const int status = playtest.ExitStatus();
    output = playtest.Output();
    return status;
  }

  ScratchFolder folder;
  std::string output;
};

TEST_F(Playtest, FailsWithTheScriptsErrorAndItsLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\nerror('on purpose')", "script.lua:2: on purpose"},
      {"\ntap('No such thing')", "script.lua:2: there is no object \"No such thing\""},
      {"wait_until(function() return false end, 0.05)", "did not hold"},
      {"wait(", "script.lua:1:"}};
  for (const auto& [script, message] : cases) {
    EXPECT_EQ(Play(script), EXIT_FAILURE) << script;
    EXPECT_THAT(output, HasSubstr(message));
  }
}

TEST_F(Playtest, GivesTheScriptItsArgumentsObjectsAndPictures) {
  WriteFile(folder.Path() / "beside.lua", "return 'found'");
  const auto picture = folder.Path() / "picture.png";
  constexpr std::string_view kScript = R"(
    assert(require "beside" == "found" and arg[2] == "--seed")
    assert(scene() == "" and store.get("absent") == nil)
    frames(1)
    local screen = find("Loading screen")
    assert(scene() == "Loading" and find("Loading screen/LoadingAnimTxt").parent.parent == screen)
    assert(screen.screen.x == 45 and screen.screen.y == 80)
    assert(screenshot(arg[1]).draw_calls > 0)
    wait_until(function() return scene() == "Backup" end, 10)
    assert(not screen.visible and screen.name == nil)
  )";
  // The middle of a 90 by 160 window is 45, 80, where the script expects the loading screen.
  EXPECT_EQ(Play(kScript, {"--size", "90x160"}, {picture, "--seed"}), EXIT_SUCCESS) << output;
  EXPECT_EQ(ReadFile(picture).substr(0, 4), "\x89PNG");
}

TEST_F(Playtest, ThePlayerIsToldOfADamagedOrMissingSave) {
  const auto save = folder.Path() / "save";
  constexpr std::string_view kScript = R"(
    wait_until(function() return scene() == "Backup" end, 10)
    wait(0.1)
    print(find("SaveNoticeTxt").text)
    assert(tap("SaveNoticeBtn") == "SaveNoticeBtn" and not find("SaveNotice").visible)
  )";
  // The order matters, as the cases share one save folder: the first finds no good copy, its run
  // leaves one, and the second is restored from it.
  const std::pair<std::function<void()>, std::string_view> cases[] = {
      {[&] { WriteFile(save / "save.db", "noise"); }, "a new park begins"},
      {[&] { WriteFile(save / "save.db", "noise"); }, "from its last good copy"},
      {[&] { std::filesystem::remove(save / "save.db"); }, "was not found"}};
  for (const auto& [harm, told] : cases) {
    harm();
    EXPECT_EQ(Play(kScript, {"--save-dir", save}), EXIT_SUCCESS) << output;
    EXPECT_THAT(output, HasSubstr(told));
    // Both damaged saves must be reported with a damaged file, the missing one without.
    EXPECT_EQ(output.find("damaged file") != std::string::npos, told != "was not found") << output;
  }
}

}  // namespace
}  // namespace cove
