#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/core/errand_thread.h"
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
///
/// A write is committed before it returns, so that it outlives the process. What waits for the disk is done on a
/// thread of its own: the flush, the log's moves into the file and the copies. A flush that fails there is made again
/// by the next write, which then waits and reports it.
class DiskSave final : public SaveFile {
 public:
  /// Opens the save in the locked folder. Throws `PlatformError` when the disk or the rights to it stand in the way, or
  /// when the save was made by a newer version of the game, which is then left as it is.
  explicit DiskSave(const FolderLock& lock);
  /// Once all is on the disk.
  ~DiskSave() override;

  StoredValues Load() override { return _database->ReadAll(); }
  bool Write(const StoreChanges& changes, bool flush) override;

  SaveRecovery Recovery() const { return _recovery; }
  /// Until the disk's own thread has done all that it was given.
  void Settle() { _disk.Wait(); }

 private:
  void Open();
  /// Nothing when the file is absent, or was damaged and has been set aside.
  std::optional<StoredValues> Read(const std::filesystem::path& file);
  std::filesystem::path NewShelf() const;
  void SetAside(const std::filesystem::path& file);
  void KeepWhole(const StoredValues& writtenAgain);
  /// Has the disk's thread flush the log, or move a long one into the file, unless it is about to.
  void HandOnLog(bool isLong);
  /// Reads what the save holds, and has the disk's thread put it in place of the copy.
  void RenewCopies(bool isStart);
  /// On either thread: waits until the log is on the disk, and with it, the first time, the log's name.
  void SyncLog();
  void NameLog();
  // On the disk's thread.
  void FlushLog(bool isLong);
  void PutCopiesInPlace(const StoredValues& values, bool isStart);

  std::filesystem::path _folder;
  std::optional<SaveDatabase> _database;
  SaveRecovery _recovery = SaveRecovery::None;
  int _setAside = 0;
  std::chrono::steady_clock::time_point _copiedAt;
  bool _isFailing = false;
  bool _isKeptWhole = false;

  /// The log's length when it was last handed on to be moved into the file, and after the last write.
  int _logMovedAt = 0;
  int _logFramesBefore = 0;

  /// The disk's thread's own connection, which moves the log into the file.
  std::optional<SaveDatabase> _beside;
  /// Whether the folder holds the name of this run's log for sure.
  std::atomic<bool> _isLogNamed{false};
  /// A flush, or a move, waits for the disk's thread.
  std::atomic<bool> _isFlushHandedOn{false};
  std::atomic<bool> _isMoveHandedOn{false};
  /// The last move left some of the log behind, so that it cannot start over yet.
  std::atomic<bool> _isMoveUnfinished{false};
  /// The disk's thread failed to flush.
  std::atomic<bool> _isFlushOwed{false};
  ErrandThread _disk;
};

}  // namespace cove
