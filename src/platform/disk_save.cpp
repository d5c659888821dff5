#include "platform/disk_save.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "platform/platform_error.h"

namespace cove {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSaveName = "save.db";
/// Newest first: the copy renewed while playing, the two that the starts before left, and the one of a day before.
constexpr std::array<std::string_view, 4> kCopyNames = {"last-good.db", "last-good-2.db", "last-good-3.db",
                                                        "last-good-day.db"};
constexpr std::size_t kStartCopies = 3;
constexpr std::chrono::minutes kCopyInterval{5};
constexpr std::chrono::hours kDayCopyAge{24};
/// As many as SQLite would let the log hold before it moved them into the file itself.
constexpr int kLogFramesToMove = 1000;

/// The files that make up a database, the main one first.
std::array<fs::path, 3> FilesOf(const fs::path& file) {
  return {file, file.string() + "-wal", file.string() + "-journal"};
}

/// What SQLite keeps beside a log that two connections share: an index of it, which it can make again from the log.
fs::path IndexOf(const fs::path& file) { return file.string() + "-shm"; }

bool HasBytes(const fs::path& file) { return fs::exists(file) && !fs::is_empty(file); }

fs::path DraftOf(const fs::path& file) { return file.string() + ".new"; }

bool IsDayCopyDue(const fs::path& copy) {
  std::error_code error;
  const fs::file_time_type written = fs::last_write_time(copy, error);
  return error || fs::file_time_type::clock::now() - written >= kDayCopyAge;
}

}  // namespace

DiskSave::DiskSave(const FolderLock& lock) : _folder(lock.Folder()) {
  try {
    Open();
  } catch (const PlatformError&) {
    throw;
  } catch (const std::runtime_error& error) {
    throw PlatformError(fmt::format("The save in {} cannot be used: {}. Is the disk full, or the folder read-only?",
                                    _folder.string(), error.what()));
  }
  RenewCopies(true);
}

DiskSave::~DiskSave() {
  RenewCopies(false);
  _disk.Wait();
}

bool DiskSave::Write(const StoreChanges& changes, bool flush) {
  try {
    if (changes.deleteAll && !_isKeptWhole) KeepWhole(changes.values);
    _database->Write(changes);
    if (_isFlushOwed || (flush && !_database->IsShared())) {
      SyncLog();
      _isFlushOwed = false;
    } else {
      // The next write after a move starts the log over, and waits for the disk to hold its head: seldom, then.
      const int frames = _database->LogFrames();
      if (frames < std::exchange(_logFramesBefore, frames)) _logMovedAt = 0;
      const bool isUnfinished = _isMoveUnfinished.exchange(false);
      const bool isLong = isUnfinished || frames >= _logMovedAt + kLogFramesToMove;
      if (isLong) _logMovedAt = frames;
      if (isLong || flush) HandOnLog(isLong);
    }
  } catch (const DatabaseError& error) {
    if (!std::exchange(_isFailing, true)) LogWarning("Writing to {} failed: {}", _folder.string(), error.what());
    return false;
  }
  _isFailing = false;
  _isKeptWhole = false;
  if (flush && std::chrono::steady_clock::now() - _copiedAt >= kCopyInterval) RenewCopies(false);
  return true;
}

void DiskSave::Open() {
  for (const std::string_view name : {kSaveName, kCopyNames[0], kCopyNames[1], kCopyNames[2], kCopyNames[3]}) {
    std::error_code error;
    if (fs::remove(DraftOf(_folder / name), error)) LogInfo("A half-made {} was removed.", DraftOf(name).string());
  }

  const fs::path file = _folder / kSaveName;
  if (!Read(file)) {
    std::optional<StoredValues> copy;
    for (auto name = kCopyNames.begin(); !copy && name != kCopyNames.end(); ++name) copy = Read(_folder / *name);
    if (copy) {
      _recovery = _setAside > 0 ? SaveRecovery::UsedLastGoodCopy : SaveRecovery::FoundOnlyTheCopy;
    } else if (_setAside > 0) {
      _recovery = SaveRecovery::StartedAfresh;
    }
    SaveDatabase::Create(file, copy.value_or(StoredValues{}));
  }
  _database.emplace(file, SaveDatabase::Access::Write);
  if (!_database->IsShared())
    LogInfo("The save waits for the disk in each flush, as it has no room for a shared index.");

  if (_recovery == SaveRecovery::UsedLastGoodCopy) LogWarning("The game goes on from the last good copy of the save.");
  if (_recovery == SaveRecovery::FoundOnlyTheCopy) LogWarning("There is no save, so the game goes on from its copy.");
  if (_recovery == SaveRecovery::StartedAfresh) LogWarning("There is no good copy of the save, so a new game begins.");
}

std::optional<StoredValues> DiskSave::Read(const fs::path& file) {
  try {
    if (fs::exists(file)) {
      SaveDatabase database(file);
      if (const int version = database.Version(); version > SaveDatabase::kVersion) {
        throw PlatformError(
            fmt::format("{} was made by a newer version of the game (its version {}, where this one "
                        "knows up to {}), so it is left as it is. Play on with that newer version.",
                        file.string(), version, SaveDatabase::kVersion));
      }
      return database.ReadAll();
    }
    // A log without its database would be played into the next file of that name.
    if (std::ranges::none_of(FilesOf(file), HasBytes)) return std::nullopt;
  } catch (const DatabaseError& error) {
    if (!error.IsDamage()) throw;
    LogWarning("{} cannot be read: {}.", file.string(), error.what());
  }
  SetAside(file);
  return std::nullopt;
}

fs::path DiskSave::NewShelf() const {
  fs::path shelf;
  for (int number = 1; shelf.empty() || fs::exists(shelf); ++number) {
    shelf = _folder / fmt::format("damaged-{}", number);
  }
  fs::create_directory(shelf);
  return shelf;
}

void DiskSave::SetAside(const fs::path& file) {
  const fs::path shelf = NewShelf();
  for (const fs::path& piece : FilesOf(file)) {
    if (fs::exists(piece)) fs::rename(piece, shelf / piece.filename());
  }
  if (const fs::path index = IndexOf(file); fs::exists(index)) fs::rename(index, shelf / index.filename());
  ++_setAside;
  LogWarning("The damaged save is kept in {}.", shelf.string());
}

/// Nothing is emptied before all that it held is kept.
void DiskSave::KeepWhole(const StoredValues& writtenAgain) {
  const StoredValues values = _database->ReadAll();
  // A first start empties what the loading screen chose and writes it again in the same frame: nothing is lost.
  const bool losesNothing = std::ranges::all_of(values, [&](const auto& entry) {
    const auto again = writtenAgain.find(entry.first);
    return again != writtenAgain.end() && again->second == entry.second;
  });
  if (losesNothing) return;
  fs::path shelf;
  try {
    shelf = NewShelf();
  } catch (const fs::filesystem_error& error) {
    throw DatabaseError(error.what(), false);
  }
  SaveDatabase::Create(shelf / kSaveName, values);
  _isKeptWhole = true;
  LogWarning("The save is emptied. All that it held is kept in {}.", shelf.string());
}

void DiskSave::HandOnLog(bool isLong) {
  std::atomic<bool>& isHandedOn = isLong ? _isMoveHandedOn : _isFlushHandedOn;
  if (!isHandedOn.exchange(true)) _disk.Post([this, isLong] { FlushLog(isLong); });
}

void DiskSave::FlushLog(bool isLong) {
  // What is committed from now on is handed on again.
  (isLong ? _isMoveHandedOn : _isFlushHandedOn) = false;
  try {
    if (isLong) {
      if (!_beside) _beside.emplace(_folder / kSaveName, SaveDatabase::Access::Beside);
      // This flushes the log first.
      if (!_beside->Checkpoint()) _isMoveUnfinished = true;
      NameLog();
    } else {
      SyncLog();
    }
  } catch (const DatabaseError& error) {
    if (!_isFlushOwed.exchange(true)) LogInfo("The save's log was not flushed beside the game: {}", error.what());
  }
}

void DiskSave::SyncLog() {
  SaveDatabase::SyncLogOf(_folder / kSaveName);
  NameLog();
}

void DiskSave::NameLog() {
  // The log is made afresh by each run, and its name has to last as well.
  if (!_isLogNamed) SaveDatabase::SyncFolder(_folder);
  _isLogNamed = true;
}

void DiskSave::RenewCopies(bool isStart) {
  _copiedAt = std::chrono::steady_clock::now();
  try {
    _disk.Post([this, values = _database->ReadAll(), isStart] { PutCopiesInPlace(values, isStart); });
  } catch (const DatabaseError& error) {
    LogWarning("The last good copy of the save was not renewed: {}", error.what());
  }
}

void DiskSave::PutCopiesInPlace(const StoredValues& values, bool isStart) {
  const fs::path copy = _folder / kCopyNames[0];
  try {
    if (values.empty() && !fs::exists(copy)) return;
    const fs::path draft = SaveDatabase::Draft(copy, values);
    // Each start keeps the copies of the starts before it, so that no single bad run replaces them all.
    for (std::size_t older = isStart ? kStartCopies - 1 : 0; older > 0; --older) {
      const fs::path newer = _folder / kCopyNames[older - 1];
      if (fs::exists(newer)) fs::rename(newer, _folder / kCopyNames[older]);
    }
    SaveDatabase::PutInPlace(draft, copy);
    if (const fs::path dayCopy = _folder / kCopyNames[kStartCopies]; isStart && IsDayCopyDue(dayCopy)) {
      SaveDatabase::Create(dayCopy, values);
    }
  } catch (const std::runtime_error& error) {
    std::error_code ignored;
    fs::remove(DraftOf(copy), ignored);
    LogWarning("The last good copy of the save was not renewed: {}", error.what());
  }
}

}  // namespace cove
