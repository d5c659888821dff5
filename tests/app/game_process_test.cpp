/*
 * Runs the game's program as a child and judges it from outside, by what it prints, its exit
 * status, its log and its save folder. Tests that need a window declare a virtual desktop before
 * the game, so that it outlives the game, and pass its variable on. They wait for a printed cue
 * before they act on the window.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "app/child_process.h"
#include "app/programs.h"
#include "app/virtual_desktop.h"
#include "platform/disk_save.h"
#include "support/files.h"
#include "support/project_folder.h"

namespace cove {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kRunning = "The first frame is on screen";

/// The game's own program, on the shipped content.
class GameProcess : public testing::Test {
 protected:
  std::vector<std::string> Command(std::vector<std::string> options = {}) const {
    options.insert(options.begin(),
                   {BuiltProgram("fossil-cove"), "--save-dir", saveFolder, "--date-address", "http://127.0.0.1:1/"});
    return options;
  }
  std::string LogText() const { return ReadFile(saveFolder / "fossil-cove.log"); }

  static void ExpectOneMessageAndFailure(ChildProcess&& game, const testing::Matcher<std::string>& message) {
    // Waiting for the end first makes the output complete, so the count of line breaks covers
    // everything.
    EXPECT_EQ(game.ExitStatus(), EXIT_FAILURE);
    EXPECT_THAT(game.Output(), message);
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
  }

  ScratchFolder scratch;
  const std::filesystem::path saveFolder = scratch.Path() / "save";
};

TEST_F(GameProcess, SaysSoWhenThereIsNoDisplay) {
  ExpectOneMessageAndFailure(ChildProcess(Command()), HasSubstr("no display"));
}

TEST_F(GameProcess, SaysSoWhenThereIsNoGraphicsDriver) {
  const VirtualDesktop desktop;
  // The driver path names a scratch folder with no driver in it, so there is a display and only
  // OpenGL is missing.
  ChildProcess game(Command(), {desktop.Variable(), "LIBGL_DRIVERS_PATH=" + scratch.Path().string()});
  EXPECT_TRUE(game.Prints("does not offer OpenGL ES 3.0"));
  EXPECT_EQ(game.ExitStatus(), EXIT_FAILURE);
}

TEST_F(GameProcess, FaultyContentStopsTheStartWithItsFileAndPlace) {
  const auto content = scratch.Path() / "content";
  std::filesystem::copy(ProjectFolder() / "content", content, std::filesystem::copy_options::recursive);
  // The faulty field stands on the second line of the file, which is where the 2 in the expected
  // message comes from.
  WriteFile(content / "prefabs/faulty.lua", "return object 'Thing' {\n  BoxCollider { sise = 2 },\n}");
  ExpectOneMessageAndFailure(ChildProcess(Command({"--content", content})),
                             AllOf(HasSubstr("prefabs/faulty.lua:2"), HasSubstr("sise")));
}

TEST_F(GameProcess, RefusesASaveThatIsInUse) {
  // The test holds the lock itself. The folder must still be empty afterwards, so the game may not
  // even begin its log there before it gives up.
  const FolderLock firstGame(saveFolder);
  ExpectOneMessageAndFailure(ChildProcess(Command()), HasSubstr("already running"));
  EXPECT_TRUE(std::filesystem::is_empty(saveFolder));
}

TEST_F(GameProcess, QuitsProperlyWhenItsWindowIsClosedAndOnSignals) {
  const VirtualDesktop desktop;
  // Here 0 stands for closing the window. The three runs share one save folder, so each must have
  // released it before the next can start.
  for (const int signal : {0, SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    ChildProcess game(Command({"--verbose"}), {desktop.Variable()});
    ASSERT_TRUE(game.Prints(kRunning));
    signal == 0 ? desktop.CloseWindow() : game.Signal(signal);
    EXPECT_EQ(game.ExitStatus(), EXIT_SUCCESS) << game.Output();
    EXPECT_THAT(game.Output(), AllOf(HasSubstr("The game has quit"), Not(HasSubstr("error"))));
  }
  EXPECT_THAT(LogText(), HasSubstr("The game has quit"));
}

TEST_F(GameProcess, PausesWhileItsWindowIsOutOfSight) {
  const VirtualDesktop desktop;
  ChildProcess game(Command({"--verbose"}), {desktop.Variable()});
  ASSERT_TRUE(game.Prints(kRunning));
  desktop.SetWindowShown(false);
  ASSERT_TRUE(game.Prints("Paused"));
  desktop.SetWindowShown(true);
  EXPECT_TRUE(game.Prints("Resumed"));
}

TEST_F(GameProcess, LosingTheFocusIsASavePointWhileTheFramesGoOn) {
  const VirtualDesktop desktop;
  ChildProcess game(Command({"--verbose"}), {desktop.Variable()});
  ASSERT_TRUE(game.Prints("The scene \"Backup\" is on screen"));
  desktop.SetWindowFocused(true);
  desktop.SetWindowFocused(false);
  ASSERT_TRUE(game.Prints("The window has lost the focus"));
  desktop.SetWindowFocused(true);
  ASSERT_TRUE(game.Prints("The window has regained the focus"));
  // SIGKILL cannot be handled, so a key found in the save was written before it and not on the way
  // out. Waiting for the end also frees the folder's lock for the test.
  game.Signal(SIGKILL);
  EXPECT_EQ(game.ExitStatus(), 128 + SIGKILL);
  EXPECT_THAT(game.Output(), Not(HasSubstr("Paused")));

  const FolderLock lock(saveFolder);
  DiskSave save(lock);
  EXPECT_TRUE(save.Load().contains("TimeExitApp"));
}

}  // namespace
}  // namespace cove
