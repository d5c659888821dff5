#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/machine/machine.h"
#include "platform/folder_lock.h"
#include "platform/save_database.h"

namespace cove {

/// What had to be done about the save that was found.
enum class SaveRecovery { None, UsedLastGoodCopy, StartedAfresh };

/// The save in a folder: `save.db`, and `last-good.db` as its copy. A file that cannot be read is never written to:
/// it moves to a folder `damaged-N`, and the copy takes its place.
class DiskSave final : public SaveFile {
 public:
  /// Opens the save in the locked folder. Throws `PlatformError` when the disk or the rights to it stand in the way.
  explicit DiskSave(const FolderLock& lock);
  ~DiskSave() override;

  StoredValues Load() override { return _database->ReadAll(); }
  bool Write(const StoreChanges& changes, bool flush) override;

  SaveRecovery Recovery() const { return _recovery; }

 private:
  void Open();
  /// Nothing when the file is absent, or was damaged and has been set aside.
  std::optional<StoredValues> Read(const std::filesystem::path& file);
  void SetAside(const std::filesystem::path& file) const;
  void RenewCopy();

  std::filesystem::path _folder;
  std::optional<SaveDatabase> _database;
  SaveRecovery _recovery = SaveRecovery::None;
  std::chrono::steady_clock::time_point _copiedAt;
  bool _isFailing = false;
};

}  // namespace cove
