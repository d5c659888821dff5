#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/machine/machine.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cove {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), _isDamage(isDamage) {}

  /// The fault lies in what the file holds, and not in the disk or the rights to it.
  bool IsDamage() const { return _isDamage; }

 private:
  bool _isDamage;
};

/// One SQLite file of keys and values. Every operation throws `DatabaseError` when it fails.
class SaveDatabase {
 public:
  /// What this game writes into the file's `user_version`. Older files are taken forward when they are written to.
  static constexpr int kVersion = 1;

  /// Puts a whole new file in place in one step, so that no crash leaves half of one.
  static void Create(const std::filesystem::path& file, const StoredValues& values);
  /// Writes a whole new file beside `file`, for `PutInPlace`, and returns its name. Nothing is left when that fails.
  static std::filesystem::path Draft(const std::filesystem::path& file, const StoredValues& values);
  /// Renames the draft to `file`, and waits until the folder holds the new name.
  static void PutInPlace(const std::filesystem::path& draft, const std::filesystem::path& file);

  /// Waits until the folder holds the names that were last given in it.
  static void SyncFolder(const std::filesystem::path& folder);
  /// Waits until the log beside `file` is on the disk, through a handle of its own, so that it may be called on any
  /// thread while a connection writes to it. Nothing when there is no log.
  static void SyncLogOf(const std::filesystem::path& file);

  enum class Access {
    /// The file is left exactly as it is.
    Read,
    /// Takes the file forward to this version and writes through a log. Where the disk has room for the log's index
    /// beside the file, another connection of this process may join it `Beside`.
    Write,
    /// Beside the one connection that writes, on another thread: reads, and moves the log into the file.
    Beside,
  };
  /// Opens a file that exists.
  explicit SaveDatabase(const std::filesystem::path& file, Access access = Access::Read);

  /// The `user_version` of the file.
  int Version();
  /// Checks the whole file on the way. A value of a type that the game never writes is read as its text.
  StoredValues ReadAll();
  /// One transaction, which survives the end of the process but not yet a loss of power: `SyncLogOf` makes it last.
  void Write(const StoreChanges& changes);

  /// Written to, whether a connection `Beside` can join, which then moves the log into the file in its place.
  bool IsShared() const { return _logFrames != nullptr; }
  /// While shared, the pages in the log since it last started over, which a write does once all were moved.
  int LogFrames() const { return _logFrames != nullptr ? *_logFrames : 0; }
  /// Moves what the log holds into the file, once the log is on the disk, and waits for the file too. False when a
  /// page was left in the log, as a write went on meanwhile that changed it again.
  bool Checkpoint();

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  enum class Sharing { Alone, Shared };
  SaveDatabase(const std::filesystem::path& file, int flags, Sharing sharing = Sharing::Alone);
  void StartWriting(Sharing sharing);

  /// Throws unless the file holds exactly the one table that the game makes.
  void CheckSchema();

  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  /// True when there is a row.
  bool Step(const Statement& statement);
  void Put(const std::string& key, const StoredValue& value);
  void Check(int result) const;

  /// Where SQLite counts them: it stays in place when this is moved, and outlasts the connection.
  std::unique_ptr<int> _logFrames;
  std::unique_ptr<sqlite3, Closer> _connection;
  Statement _put;
};

}  // namespace cove
