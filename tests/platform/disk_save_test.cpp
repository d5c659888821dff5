#include "platform/disk_save.h"

#include <csignal>
#include <fstream>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "platform/platform_error.h"
#include "platform/scratch_folder.h"
#include "support/files.h"

namespace cove {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file can be written beyond that size.
class FullDisk {
 public:
  explicit FullDisk(rlim_t size) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    const rlimit limit{size, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_usual);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _usual{};
  void (*_handler)(int);
};

StoredValues Progress() {
  StoredValues values{{"Money", std::string("1.5e40")},
                      {"Gold", INT32_MIN},
                      {"Digits", std::string("12")},
                      {"Empty", std::string()},
                      {"'; --", std::string("ไทย\0x", 11)}};
  for (int key = 0; key < 400; ++key) values[fmt::format("LevelOfConstruction{}", key)] = key;
  return values;
}

void Fill(const FolderLock& lock) { ASSERT_TRUE(DiskSave(lock).Write({.values = Progress()}, true)); }

void RunSql(const fs::path& file, const char* sql) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

void OverwriteWithNoise(const fs::path& file, std::size_t from) {
  std::string bytes = ReadFile(file);
  std::generate(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), std::minstd_rand());
  WriteFile(file, bytes);
}

class DiskSaveTest : public testing::Test {
 protected:
  ScratchFolder folder;
  FolderLock lock{folder.Path()};
  const fs::path file = folder.Path() / "save.db";
  const fs::path copy = folder.Path() / "last-good.db";
};

TEST_F(DiskSaveTest, KeepsValuesWithTheirTypesAcrossRuns) {
  EXPECT_EQ(DiskSave(lock).Recovery(), SaveRecovery::None);
  Fill(lock);
  {
    DiskSave save(lock);
    EXPECT_EQ(save.Recovery(), SaveRecovery::None);
    EXPECT_EQ(save.Load(), Progress());
    EXPECT_TRUE(save.Write({.deleteAll = true, .values = {{"Gold", 7}}}, false));
  }
  EXPECT_EQ(DiskSave(lock).Load(), (StoredValues{{"Gold", 7}}));
}

TEST_F(DiskSaveTest, ASecondGameIsRefusedUntilTheFirstHasEnded) {
  const fs::path other = folder.Path() / "not/there/yet";
  {
    const FolderLock first(other);
    EXPECT_THAT([&] { FolderLock{other}; }, ThrowsMessage<PlatformError>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(FolderLock{other});
}

TEST_F(DiskSaveTest, ADamagedSaveIsSetAsideUnchangedAndTheCopyIsUsed) {
  const std::pair<std::string_view, std::function<void()>> damages[] = {
      {"emptied", [&] { fs::resize_file(file, 0); }},
      {"cut in its head", [&] { fs::resize_file(file, 50); }},
      {"cut in half", [&] { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"all noise", [&] { OverwriteWithNoise(file, 0); }},
      {"noise at its end", [&] { OverwriteWithNoise(file, fs::file_size(file) - 4096); }},
      {"no table", [&] { RunSql(file, "DROP TABLE store"); }},
      {"a number too large", [&] { RunSql(file, "UPDATE store SET value = 1 << 40 WHERE key = 'Gold'"); }}};
  Fill(lock);
  for (int number = 1; const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    damage();
    const std::string damaged = ReadFile(file);

    DiskSave save(lock);
    EXPECT_EQ(save.Recovery(), SaveRecovery::UsedLastGoodCopy);
    EXPECT_EQ(save.Load(), Progress());
    EXPECT_TRUE(ReadFile(folder.Path() / fmt::format("damaged-{}/save.db", number++)) == damaged);
  }
}

TEST_F(DiskSaveTest, WithNoGoodCopyANewGameBeginsAndBothFilesAreKept) {
  Fill(lock);
  WriteFile(file, "one");
  WriteFile(copy, "two");
  DiskSave save(lock);
  EXPECT_EQ(save.Recovery(), SaveRecovery::StartedAfresh);
  EXPECT_THAT(save.Load(), testing::IsEmpty());
  EXPECT_EQ(ReadFile(folder.Path() / "damaged-1/save.db"), "one");
  EXPECT_EQ(ReadFile(folder.Path() / "damaged-2/last-good.db"), "two");
}

TEST_F(DiskSaveTest, OnAFullDiskAWriteChangesNothingAndSucceedsLater) {
  Fill(lock);
  const StoreChanges reset{.deleteAll = true, .values = {{"Island", 2}}};
  std::optional<FullDisk> full(std::in_place, 0);
  {
    DiskSave save(lock);
    EXPECT_FALSE(save.Write(reset, true));
  }
  DiskSave save(lock);
  full.emplace(5000);
  EXPECT_FALSE(save.Write(reset, false));
  full.reset();

  EXPECT_EQ(save.Recovery(), SaveRecovery::None);
  EXPECT_EQ(save.Load(), Progress());
  EXPECT_EQ(SaveDatabase(copy).ReadAll(), Progress());
  EXPECT_TRUE(save.Write(reset, true));
  EXPECT_EQ(save.Load(), reset.values);
}

TEST_F(DiskSaveTest, AFirstSaveThatDoesNotFitIsReportedAndLeavesNoDamage) {
  {
    const FullDisk full(0);
    EXPECT_THROW(DiskSave{lock}, PlatformError);
  }
  EXPECT_EQ(DiskSave(lock).Recovery(), SaveRecovery::None);
}

TEST_F(DiskSaveTest, AReadOnlySaveIsRefusedAndLeftAlone) {
  constexpr uid_t kNobody = 65534;
  Fill(lock);
  const std::string before = ReadFile(file);
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  // Nothing is read-only to root.
  const uid_t user = geteuid();
  ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
  EXPECT_THAT([&] { DiskSave{lock}; }, ThrowsMessage<PlatformError>(HasSubstr("it is read-only")));
  ASSERT_EQ(seteuid(user), 0);
  EXPECT_TRUE(ReadFile(file) == before);
}

}  // namespace
}  // namespace cove
