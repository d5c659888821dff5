/*
 * Plays the same random game twice, without and with drawing, and compares the complete saves,
 * which shows whether drawing changes the course of play.
 */
#include <gtest/gtest.h>

#include "app/child_process.h"
#include "app/programs.h"
#include "platform/disk_save.h"
#include "support/project_folder.h"

namespace cove {
namespace {

/// The save that random play with that seed leaves behind.
StoredValues SaveAfterPlaying(const std::string& stage, int seed, bool isDrawn) {
  const ScratchFolder folder;
  const auto saveFolder = folder.Path() / "save";
  const std::string dice = std::to_string(seed);
  std::vector<std::string> command{BuiltProgram("playtest"), "--save-dir", saveFolder, "--fps", "20", "--seed", dice};
  if (isDrawn) command.emplace_back("--draw");
  command.insert(command.end(), {ProjectFolder() / "tests/play/random_play.lua", stage, "150", dice});
  // The picture comes last, so the stage and the other script arguments keep their places.
  if (isDrawn) command.push_back(folder.Path() / "picture.png");

  ChildProcess game(command);
  EXPECT_EQ(game.ExitStatus(), EXIT_SUCCESS) << game.Output();
  const FolderLock lock(saveFolder);
  return DiskSave(lock).Load();
}

// Each repeat (--gtest_repeat) takes the next seed and stage.
TEST(SameSave, ComesOfTheSameSeedAndInputWithAndWithoutDrawing) {
  const std::string stages[] = {"fresh", "middle", "full"};
  static int seed = 0;
  // The static seed lasts across repeats in one process: the first takes seed 1 and "middle", the
  // third seed 3 and "fresh".
  const std::string& stage = stages[++seed % std::size(stages)];
  const StoredValues undrawn = SaveAfterPlaying(stage, seed, false);
  // Two empty saves would be equal too.
  EXPECT_TRUE(undrawn.contains("TotalMoney"));
  EXPECT_EQ(SaveAfterPlaying(stage, seed, true), undrawn) << stage << ", seed " << seed;
}

}  // namespace
}  // namespace cove
