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
constexpr std::string_view kCopyName = "last-good.db";
constexpr std::chrono::minutes kCopyInterval{5};

/// The files that make up a database, the main one first.
std::array<fs::path, 3> FilesOf(const fs::path& file) {
  return {file, file.string() + "-wal", file.string() + "-journal"};
}

bool HasBytes(const fs::path& file) { return fs::exists(file) && !fs::is_empty(file); }

}  // namespace

DiskSave::DiskSave(const FolderLock& lock) : _folder(lock.Folder()) {
  try {
    Open();
  } catch (const std::runtime_error& error) {
    throw PlatformError(fmt::format("The save in {} cannot be used: {}. Is the disk full, or the folder read-only?",
                                    _folder.string(), error.what()));
  }
  RenewCopy();
}

DiskSave::~DiskSave() { RenewCopy(); }

bool DiskSave::Write(const StoreChanges& changes, bool flush) {
  try {
    _database->Write(changes);
    if (flush) _database->Sync();
  } catch (const DatabaseError& error) {
    if (!std::exchange(_isFailing, true)) LogWarning("Writing to {} failed: {}", _folder.string(), error.what());
    return false;
  }
  _isFailing = false;
  if (flush && std::chrono::steady_clock::now() - _copiedAt >= kCopyInterval) RenewCopy();
  return true;
}

void DiskSave::Open() {
  const fs::path file = _folder / kSaveName;
  if (!Read(file)) {
    const std::optional<StoredValues> copy = Read(_folder / kCopyName);
    if (copy) _recovery = SaveRecovery::UsedLastGoodCopy;
    SaveDatabase::Create(file, copy.value_or(StoredValues{}));
  }
  _database.emplace(file).StartWriting();

  if (_recovery == SaveRecovery::UsedLastGoodCopy) LogWarning("The game goes on from the last good copy of the save.");
  if (_recovery == SaveRecovery::StartedAfresh) LogWarning("There is no good copy of the save, so a new game begins.");
}

std::optional<StoredValues> DiskSave::Read(const fs::path& file) {
  try {
    if (fs::exists(file)) return SaveDatabase(file).ReadAll();
    // A log without its database would be played into the next file of that name.
    if (std::ranges::none_of(FilesOf(file), HasBytes)) return std::nullopt;
  } catch (const DatabaseError& error) {
    if (!error.IsDamage()) throw;
    LogWarning("{} cannot be read: {}.", file.string(), error.what());
  }
  SetAside(file);
  _recovery = SaveRecovery::StartedAfresh;
  return std::nullopt;
}

void DiskSave::SetAside(const fs::path& file) const {
  fs::path shelf;
  for (int number = 1; shelf.empty() || fs::exists(shelf); ++number)
    shelf = _folder / fmt::format("damaged-{}", number);
  fs::create_directory(shelf);
  for (const fs::path& piece : FilesOf(file)) {
    if (fs::exists(piece)) fs::rename(piece, shelf / piece.filename());
  }
  LogWarning("The damaged save is kept in {}.", shelf.string());
}

void DiskSave::RenewCopy() {
  _copiedAt = std::chrono::steady_clock::now();
  try {
    if (const StoredValues values = _database->ReadAll(); !values.empty() || fs::exists(_folder / kCopyName)) {
      SaveDatabase::Create(_folder / kCopyName, values);
    }
  } catch (const std::runtime_error& error) {
    LogWarning("The last good copy of the save was not renewed: {}", error.what());
  }
}

}  // namespace cove
