#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/machine/machine.h"
#include "platform/folder_lock.h"
#include "platform/save_database.h"

namespace cove {

/// What had to be done about the save that was found.
enum class SaveRecovery { None, UsedLastGoodCopy, StartedAfresh, FoundOnlyTheCopy };

/// The save in a folder: `save.db`, and copies of it: `last-good.db`, renewed while playing, `last-good-2.db` and
/// `last-good-3.db` as the two starts before left it, and `last-good-day.db`, renewed at a start once it is a day old.
/// A file that cannot be read is never written to: it moves to a folder `damaged-N`, and the newest good copy takes its
/// place. Before the save is emptied, all that it held is kept in such a folder as well.
class DiskSave final : public SaveFile {
 public:
  /// Opens the save in the locked folder. Throws `PlatformError` when the disk or the rights to it stand in the way, or
  /// when the save was made by a newer version of the game, which is then left as it is.
  explicit DiskSave(const FolderLock& lock);
  ~DiskSave() override;

  StoredValues Load() override { return _database->ReadAll(); }
  bool Write(const StoreChanges& changes, bool flush) override;

  SaveRecovery Recovery() const { return _recovery; }

 private:
  void Open();
  /// Nothing when the file is absent, or was damaged and has been set aside.
  std::optional<StoredValues> Read(const std::filesystem::path& file);
  std::filesystem::path NewShelf() const;
  void SetAside(const std::filesystem::path& file);
  void KeepWhole(const StoredValues& writtenAgain);
  void RenewCopies(bool isStart);

  std::filesystem::path _folder;
  std::optional<SaveDatabase> _database;
  SaveRecovery _recovery = SaveRecovery::None;
  int _setAside = 0;
  std::chrono::steady_clock::time_point _copiedAt;
  bool _isFailing = false;
  bool _isKeptWhole = false;
};

}  // namespace cove
