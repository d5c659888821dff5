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

  enum class Access { Read, Write };
  /// Opens a file that exists. It is left exactly as it is unless it is opened to `Write` and `StartWriting` is called.
  explicit SaveDatabase(const std::filesystem::path& file, Access access = Access::Read);

  /// The `user_version` of the file.
  int Version();
  /// Checks the whole file on the way. A value of a type that the game never writes is read as its text.
  StoredValues ReadAll();
  void StartWriting();
  /// One transaction, which survives the end of the process but not yet a loss of power.
  void Write(const StoreChanges& changes);
  /// Waits until all that was written is on the disk.
  void Sync();

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  SaveDatabase(const std::filesystem::path& file, int flags);

  /// Throws unless the file holds exactly the one table that the game makes.
  void CheckSchema();

  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  /// True when there is a row.
  bool Step(const Statement& statement);
  void Put(const std::string& key, const StoredValue& value);
  void Check(int result) const;

  std::unique_ptr<sqlite3, Closer> _connection;
  Statement _put;
};

}  // namespace cove
