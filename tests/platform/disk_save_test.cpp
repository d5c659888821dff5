/*
 * Puts a save folder through ordinary runs, damage, version changes, full disks and missing
 * rights, and checks what the next start makes of it. The usual course is to fill a save, close
 * it, change its files from outside through SQLite or plain file calls, and open it again to
 * compare values, the kind of recovery and the files left behind. A folder lock is held throughout
 * and handed to every DiskSave. Work done on the save's own thread has to be awaited with Settle
 * before the files are looked at.
 */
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
  // Writing past the limit raises SIGXFSZ, which would end the process. With the signal ignored
  // the write fails with an error instead, much as it does on a full disk.
  explicit FullDisk(rlim_t size) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    // The soft limit alone is lowered. The hard one stays, since a process without privileges
    // could not raise it again afterwards.
    const rlimit limit{size, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back first, so that no write can meet the signal's usual handler while the
  // small limit still holds.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_usual);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _usual{};
  void (*_handler)(int);
};

// Values chosen to be easily changed on the way: a number kept as text, the lowest int, an empty
// string, a key with SQL in it, and text with a zero byte inside. That last one needs its length
// spelled out: three Thai letters of three bytes each, the zero and the x make 11. The 400
// numbered keys give the file enough bulk to be cut or overwritten in part.
StoredValues Progress() {
  StoredValues values{{"Money", std::string("1.5e40")},
                      {"Gold", INT32_MIN},
                      {"Digits", std::string("12")},
                      {"Empty", std::string()},
                      {"'; --", std::string("ไทย\0x", 11)}};
  for (int key = 0; key < 400; ++key) values[fmt::format("LevelOfConstruction{}", key)] = key;
  return values;
}

// The DiskSave is a temporary, so the save is closed again when this returns and a test may change
// the file from outside.
void Fill(const FolderLock& lock) { ASSERT_TRUE(DiskSave(lock).Write({.values = Progress()}, true)); }

void RunSql(const fs::path& file, const char* sql) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

/// Reads the file as it is, without its log.
int GoldInTheFileItself(const fs::path& file) {
  sqlite3* database = nullptr;
  // With immutable=1 SQLite takes the file as unchanging and does not look at the write-ahead log,
  // so a value that still waits there is not seen.
  sqlite3_open_v2(("file:" + file.string() + "?immutable=1").c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                  nullptr);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(database, "SELECT value FROM store WHERE key = 'Gold'", -1, &row, nullptr);
  // A missing row and a missing table both end as -1: preparing fails without the table, and
  // stepping the null statement then gives an error rather than a row.
  const int gold = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int(row, 0) : -1;
  sqlite3_finalize(row);
  sqlite3_close(database);
  return gold;
}

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  // A directory is listed in no particular order, so the names are sorted before anything is
  // compared with them.
  std::ranges::sort(names);
  return names;
}

void OverwriteWithNoise(const fs::path& file, std::size_t from) {
  std::string bytes = ReadFile(file);
  // The generator starts from its default seed, so the noise is the same in each run. The file
  // keeps its length; from must not lie beyond its end.
  std::generate(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), std::minstd_rand());
  WriteFile(file, bytes);
}

// The order of the members matters: the lock needs the folder's path, and it is released before
// the folder object ends.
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
    // The old values are deleted before the new ones are set, whatever their order in the braces,
    // so Gold alone is left. The write asks for no flush, yet the next run must find it.
    EXPECT_TRUE(save.Write({.deleteAll = true, .values = {{"Gold", 7}}}, false));
  }
  EXPECT_EQ(DiskSave(lock).Load(), (StoredValues{{"Gold", 7}}));
}

TEST_F(DiskSaveTest, ALongLogIsMovedIntoTheFileOnTheDisksOwnThread) {
  DiskSave save(lock);
  ASSERT_TRUE(save.Write({.values = {{"Gold", 1}}}, true));
  save.Settle();
  EXPECT_EQ(GoldInTheFileItself(file), -1) << "a flush leaves what it flushed in the log";
  // Every fiftieth write is flushed, 50 of them in all, while moving the log goes on beside them.
  // That is why the file itself is merely held to a lower bound below, while Load must give the
  // very last value.
  for (int gold = 2; gold <= 2500; ++gold) ASSERT_TRUE(save.Write({.values = {{"Gold", gold}}}, gold % 50 == 0));
  save.Settle();
  // The writes went on while the log was moved, so that what each changed may have been left in the log; the move is
  // made again after the next.
  ASSERT_TRUE(save.Write({.values = {{"Gold", 2501}}}, false));
  save.Settle();
  EXPECT_GE(GoldInTheFileItself(file), 1000);
  EXPECT_EQ(save.Load().at("Gold"), StoredValue(2501));
}

TEST_F(DiskSaveTest, ASecondGameIsRefusedUntilTheFirstHasEnded) {
  const fs::path other = folder.Path() / "not/there/yet";
  {
    const FolderLock first(other);
    // The refusal must work within one process too, since both locks are taken here. The first one
    // also had to create the three missing folders.
    EXPECT_THAT([&] { FolderLock{other}; }, ThrowsMessage<PlatformError>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(FolderLock{other});
}

TEST_F(DiskSaveTest, ADamagedSaveIsSetAsideUnchangedAndTheCopyIsUsed) {
  // The first five spoil the bytes. The others leave a sound SQLite file whose schema is not the
  // expected one, so checking the file's integrity would not be enough to notice them.
  const std::pair<std::string_view, std::function<void()>> damages[] = {
      {"emptied", [&] { fs::resize_file(file, 0); }},
      {"cut in its head", [&] { fs::resize_file(file, 50); }},
      {"cut in half", [&] { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"all noise", [&] { OverwriteWithNoise(file, 0); }},
      {"noise at its end", [&] { OverwriteWithNoise(file, fs::file_size(file) - 4096); }},
      {"no table", [&] { RunSql(file, "DROP TABLE store"); }},
      {"a second table", [&] { RunSql(file, "CREATE TABLE more (key TEXT)"); }},
      {"an index", [&] { RunSql(file, "CREATE INDEX byValue ON store (value)"); }},
      {"a view", [&] { RunSql(file, "CREATE VIEW everything AS SELECT * FROM store"); }},
      {"a trigger", [&] { RunSql(file, "CREATE TRIGGER lose AFTER INSERT ON store BEGIN DELETE FROM store; END"); }},
      {"a table of another shape",
       [&] { RunSql(file, "DROP TABLE store; CREATE TABLE store (key TEXT PRIMARY KEY, value)"); }}};
  Fill(lock);
  // The save is filled once. Each round leaves a save restored from the copy, which the next round
  // damages in turn, so the shelves count up from damaged-1 to damaged-11.
  for (int number = 1; const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    damage();
    // Read before the save is opened, since opening it moves the file away.
    const std::string damaged = ReadFile(file);

    DiskSave save(lock);
    EXPECT_EQ(save.Recovery(), SaveRecovery::UsedLastGoodCopy);
    EXPECT_EQ(save.Load(), Progress());
    const fs::path shelf = folder.Path() / fmt::format("damaged-{}", number++);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(ReadFile(shelf / "save.db") == damaged);
    EXPECT_THAT(FileNames(shelf), testing::ElementsAre("save.db"));
  }
}

TEST_F(DiskSaveTest, AValueOfAnotherTypeIsReadAsTextAndCostsNoOtherKey) {
  // Each SQL expression stands beside the text it must be read as. 1 << 40 is 1099511627776, too
  // much for an int, and the blob's bytes 41, 3A and 00 are "A:" with a zero byte after it.
  const std::tuple<std::string_view, const char*, std::string> values[] = {
      {"a real", "2.5", "2.5"},
      {"a whole real", "123000000.0", "123000000.0"},
      {"a blob", "X'413A00'", std::string("A:\0", 3)},
      {"a number beyond 32 bits", "1 << 40", "1099511627776"},
      {"a number below them", "-(1 << 40)", "-1099511627776"},
      {"nothing", "NULL", ""}};
  Fill(lock);
  for (const auto& [name, sql, text] : values) {
    SCOPED_TRACE(name);
    // The column refuses NULL, so it is let in through a table of the same name that does not.
    RunSql(file,
           fmt::format("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, ' NOT NULL', '');"
                       "PRAGMA writable_schema = RESET; UPDATE store SET value = {} WHERE key = 'Gold';"
                       "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, 'value)', "
                       "'value NOT NULL)')",
                       sql)
               .c_str());
    StoredValues expected = Progress();
    expected["Gold"] = text;

    DiskSave save(lock);
    EXPECT_EQ(save.Recovery(), SaveRecovery::None);
    EXPECT_EQ(save.Load(), expected);
    // Puts the usual value back, so that the next round starts from Progress again.
    ASSERT_TRUE(save.Write({.values = {{"Gold", INT32_MIN}}}, true));
  }
  EXPECT_FALSE(fs::exists(folder.Path() / "damaged-1"));
}

TEST_F(DiskSaveTest, ASaveFromANewerGameIsRefusedAndLeftAlone) {
  Fill(lock);
  // Version 2 must count as newer than the game's own, and version 0 in the next test as older.
  RunSql(file, "PRAGMA user_version = 2");
  const std::string before = ReadFile(file);
  const std::string copyBefore = ReadFile(copy);
  EXPECT_THAT([&] { DiskSave{lock}; }, ThrowsMessage<PlatformError>(HasSubstr("newer version")));
  EXPECT_TRUE(ReadFile(file) == before);
  EXPECT_TRUE(ReadFile(copy) == copyBefore);
  EXPECT_THAT(FileNames(folder.Path()), testing::Not(testing::Contains(testing::StartsWith("damaged"))));
}

TEST_F(DiskSaveTest, AnOlderSaveIsTakenForward) {
  Fill(lock);
  RunSql(file, "PRAGMA user_version = 0");
  {
    DiskSave save(lock);
    EXPECT_EQ(save.Recovery(), SaveRecovery::None);
    EXPECT_EQ(save.Load(), Progress());
  }
  // Opened directly once the DiskSave has closed, to see that the new version number was written
  // to the file.
  EXPECT_EQ(SaveDatabase(file).Version(), SaveDatabase::kVersion);
}

TEST_F(DiskSaveTest, AMissingSaveIsTakenFromItsCopyAndNothingIsCalledDamaged) {
  Fill(lock);
  fs::remove(file);
  // Stand for files whose making was interrupted. They must be cleared away, not taken for a save
  // or a copy.
  WriteFile(folder.Path() / "save.db.new", "half");
  WriteFile(folder.Path() / "last-good.db.new", "half");
  DiskSave save(lock);
  EXPECT_EQ(save.Recovery(), SaveRecovery::FoundOnlyTheCopy);
  EXPECT_EQ(save.Load(), Progress());
  save.Settle();
  EXPECT_THAT(FileNames(folder.Path()), testing::Not(testing::Contains(testing::EndsWith(".new"))));
  EXPECT_THAT(FileNames(folder.Path()), testing::Not(testing::Contains(testing::StartsWith("damaged"))));
}

TEST_F(DiskSaveTest, AnEmptiedSaveIsFirstKeptWholeAndNeverReplacesTheOnlyGoodCopy) {
  // Deletes everything and writes a single value, so nothing of Progress would be left in the
  // save.
  const StoreChanges restart{.deleteAll = true, .values = {{"IsTutoriaShowed", 0}}};
  Fill(lock);
  {
    DiskSave save(lock);
    ASSERT_TRUE(save.Write(restart, true));
  }
  EXPECT_EQ(SaveDatabase(folder.Path() / "damaged-1/save.db").ReadAll(), Progress());
  EXPECT_EQ(SaveDatabase(copy).ReadAll(), restart.values);
  EXPECT_EQ(SaveDatabase(folder.Path() / "last-good-2.db").ReadAll(), Progress());

  // Four more starts push the older copies out, yet the day's copy must still hold the full
  // progress.
  for (int start = 0; start < 4; ++start) DiskSave{lock};
  EXPECT_EQ(SaveDatabase(folder.Path() / "last-good-day.db").ReadAll(), Progress());

  const ScratchFolder fresh;
  const FolderLock freshLock(fresh.Path());
  ASSERT_TRUE(DiskSave(freshLock).Write(restart, true));
  EXPECT_FALSE(fs::exists(fresh.Path() / "damaged-1")) << "a save with nothing in it is not kept";

  // A first start empties the frame rate that the loading screen chose, and writes it again in the same frame.
  const ScratchFolder first;
  const FolderLock firstLock(first.Path());
  {
    DiskSave save(firstLock);
    ASSERT_TRUE(save.Write({.values = {{"FpsSetting", "60"}}}, true));
    ASSERT_TRUE(save.Write({.deleteAll = true, .values = {{"FpsSetting", "60"}, {"Language", "Thai"}}}, true));
  }
  EXPECT_FALSE(fs::exists(first.Path() / "damaged-1")) << "nothing was lost, so nothing is kept";
  {
    DiskSave save(firstLock);
    ASSERT_TRUE(save.Write({.deleteAll = true, .values = {{"FpsSetting", "60"}}}, true));
  }
  EXPECT_EQ(SaveDatabase(first.Path() / "damaged-1/save.db").ReadAll(),
            (StoredValues{{"FpsSetting", "60"}, {"Language", "Thai"}}));
}

// Each keep is one start with one write. After golds 1 to 5 the three copies hold 5, 4 and 3, and
// the day's copy still has the 1 of the first start.
TEST_F(DiskSaveTest, TheCopiesGoBackThreeStartsAndADay) {
  const auto keep = [&](int gold) {
    DiskSave save(lock);
    ASSERT_TRUE(save.Write({.values = {{"Gold", gold}}}, true));
  };
  const auto goldIn = [&](std::string_view name) {
    return std::get<int>(SaveDatabase(folder.Path() / name).ReadAll().at("Gold"));
  };
  for (int gold = 1; gold <= 5; ++gold) keep(gold);
  EXPECT_EQ(goldIn("last-good.db"), 5);
  EXPECT_EQ(goldIn("last-good-2.db"), 4);
  EXPECT_EQ(goldIn("last-good-3.db"), 3);
  EXPECT_EQ(goldIn("last-good-day.db"), 1);

  // Made older than a day, the copy is renewed by the next start from the newest one, which holds
  // 5. The two starts after that find it young again and leave it.
  fs::last_write_time(folder.Path() / "last-good-day.db", fs::file_time_type::clock::now() - std::chrono::hours(25));
  for (int gold = 6; gold <= 8; ++gold) keep(gold);
  EXPECT_EQ(goldIn("last-good-day.db"), 5);

  // The newest good copy stands in for the save.
  const std::pair<std::vector<std::string_view>, int> damages[] = {{{"save.db", "last-good.db"}, 7},
                                                                   {{"save.db", "last-good.db", "last-good-3.db"}, 5}};
  for (const auto& [files, gold] : damages) {
    for (const std::string_view name : files) WriteFile(folder.Path() / name, "noise");
    DiskSave save(lock);
    EXPECT_EQ(save.Recovery(), SaveRecovery::UsedLastGoodCopy);
    EXPECT_EQ(std::get<int>(save.Load().at("Gold")), gold);
  }
}

TEST_F(DiskSaveTest, OnAFullDiskAWriteChangesNothingAndSucceedsLater) {
  Fill(lock);
  const StoreChanges reset{.deleteAll = true, .values = {{"Island", 2}}};
  std::optional<FullDisk> full(std::in_place, 0);
  {
    DiskSave save(lock);
    EXPECT_FALSE(save.Write(reset, true));
  }
  // emplace ends the old FullDisk before it makes the new one, so the usual limit is back when the
  // new one records it. Otherwise the small limit would be kept as the usual one.
  full.emplace(8192);
  DiskSave{lock};
  EXPECT_FALSE(fs::exists(copy.string() + ".new")) << "a copy that did not fit is not left half made";
  full.emplace(0);
  // Opened with no room at all and then given 5000 bytes, so that the write can fail after it has
  // begun instead of at its first byte.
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

TEST_F(DiskSaveTest, ADiskThatFillsDuringPlayStopsWritesUntilThereIsRoom) {
  Fill(lock);
  DiskSave save(lock);
  // The note of 20000 bytes is larger than the limit of 16384 set below. Gold would fit by itself,
  // so finding it unchanged shows that the write is taken whole or not at all.
  const StoreChanges more{.values = {{"Gold", 9}, {"Notes", std::string(20000, 'x')}}};
  {
    const FullDisk full(16384);
    EXPECT_FALSE(save.Write(more, true));
    save.Settle();
  }
  EXPECT_EQ(save.Load(), Progress());
  EXPECT_TRUE(save.Write(more, true));
  save.Settle();
  EXPECT_EQ(save.Load().at("Gold"), StoredValue(9));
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
  // The other user must be able to enter and write in the folder, so that the file's own rights
  // are what refuses the save.
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  // Nothing is read-only to root.
  const uid_t user = geteuid();
  ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
  EXPECT_THAT([&] { DiskSave{lock}; }, ThrowsMessage<PlatformError>(HasSubstr("it is read-only")));
  // Taken back before the file is read and the folder's members end, as these need the first
  // user's rights.
  ASSERT_EQ(seteuid(user), 0);
  EXPECT_TRUE(ReadFile(file) == before);
}

}  // namespace
}  // namespace cove
