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
  /// Puts a whole new file in place in one step, so that no crash leaves half of one.
  static void Create(const std::filesystem::path& file, const StoredValues& values);

  /// Opens a file that exists. It is left exactly as it is unless `StartWriting` is called.
  explicit SaveDatabase(const std::filesystem::path& file);

  /// Checks the whole file on the way.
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
