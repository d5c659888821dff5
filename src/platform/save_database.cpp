#include "platform/save_database.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace cove {

namespace {

constexpr const char* kTable = "CREATE TABLE store (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID";
constexpr int kLongestLockWaitMs = 100;
/// What the check says of a row that a damaged page let through without its value.
constexpr std::string_view kMissingValue = "NULL value in store.value";

std::string TextOf(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes != nullptr ? std::string(bytes, bytes + sqlite3_column_bytes(row, column)) : std::string();
}

/// A value of a type that the game never writes is taken as its text. Where a number belongs, that is the wrong type,
/// which the game mends as that key's bad value; the rest of the file is kept.
StoredValue ValueOf(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column))) {
    return sqlite3_column_int(row, column);
  }
  return TextOf(row, column);
}

/// Tells SQLite that nothing changes the file while it is open, so that it keeps to the file itself.
std::filesystem::path ImmutableAddress(const std::filesystem::path& file) {
  std::string address = "file:";
  for (const char letter : file.string()) {
    if (letter == '%' || letter == '?' || letter == '#') {
      address += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    } else {
      address += letter;
    }
  }
  return address + "?immutable=1";
}

std::string VersionPragma() { return "PRAGMA user_version = " + std::to_string(SaveDatabase::kVersion); }

}  // namespace

void SaveDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void SaveDatabase::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void SaveDatabase::Create(const std::filesystem::path& file, const StoredValues& values) {
  PutInPlace(Draft(file, values), file);
}

std::filesystem::path SaveDatabase::Draft(const std::filesystem::path& file, const StoredValues& values) {
  std::filesystem::path draft = file.string() + ".new";
  std::error_code error;
  std::filesystem::remove(draft, error);
  try {
    SaveDatabase database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Execute("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
    database.Execute(kTable);
    database.Write({.values = values});
    database.Execute(("PRAGMA synchronous = FULL; " + VersionPragma()).c_str());
  } catch (const DatabaseError&) {
    std::filesystem::remove(draft, error);
    throw;
  }
  return draft;
}

void SaveDatabase::PutInPlace(const std::filesystem::path& draft, const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::rename(draft, file, error);
  if (error) throw DatabaseError(error.message(), false);
  // Until the folder is on the disk too, a loss of power can take the new name back.
  SyncFolder(file.parent_path());
}

void SaveDatabase::SyncFolder(const std::filesystem::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool isSynced = handle >= 0 && fsync(handle) == 0;
  const int failure = errno;
  if (handle >= 0) close(handle);
  if (!isSynced) throw DatabaseError(std::strerror(failure), false);
}

void SaveDatabase::SyncLogOf(const std::filesystem::path& file) {
  const int handle = open((file.string() + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0 && errno == ENOENT) return;
  // The disk writes what any handle of the file wrote.
  const bool isSynced = handle >= 0 && fdatasync(handle) == 0;
  const int failure = errno;
  if (handle >= 0) close(handle);
  if (!isSynced) throw DatabaseError(std::strerror(failure), false);
}

SaveDatabase::SaveDatabase(const std::filesystem::path& file, Access access) {
  // SQLite would take an empty file for a new database, and delete the log beside it.
  std::error_code error;
  if (std::filesystem::file_size(file, error) == 0) throw DatabaseError("it is empty", true);
  if (access == Access::Beside) {
    *this = SaveDatabase(file, SQLITE_OPEN_READWRITE, Sharing::Shared);
    // A checkpoint finds the log only once something has been read.
    Version();
    return;
  }
  if (access == Access::Write) {
    try {
      *this = SaveDatabase(file, SQLITE_OPEN_READWRITE, Sharing::Shared);
      StartWriting(Sharing::Shared);
      return;
    } catch (const DatabaseError& failure) {
      // Such as a full disk, which has no room for the index: the connection keeps one of its own, as it may.
      if (failure.IsDamage()) throw;
    }
    *this = SaveDatabase(file, SQLITE_OPEN_READWRITE);
    StartWriting(Sharing::Alone);
    return;
  }
  const bool hasLog = std::ranges::any_of(std::array{"-wal", "-journal"}, [&](const char* ending) {
    return std::filesystem::file_size(file.string() + ending, error) > 0 && !error;
  });
  if (hasLog) {
    // A log can only be read by a connection that may write, which the closing checkpoint is kept from doing.
    *this = SaveDatabase(file, SQLITE_OPEN_READWRITE);
  } else {
    // Read-only, SQLite would want to make a log and its index beside the file; the whole file is in the file.
    *this = SaveDatabase(ImmutableAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
}

SaveDatabase::SaveDatabase(const std::filesystem::path& file, int flags, Sharing sharing) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
  _connection.reset(connection);
  Check(result);
  if ((flags & SQLITE_OPEN_READWRITE) != 0 && sqlite3_db_readonly(_connection.get(), "main") != 0) {
    throw DatabaseError("it is read-only", false);
  }
  // The file may have been made by anyone, so nothing in it is run, and nothing may rewrite its layout.
  Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr));
  Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr));
  Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
  // Alone, the log needs no shared index file and a commit takes no locks.
  if (sharing == Sharing::Alone) {
    Execute("PRAGMA locking_mode = EXCLUSIVE");
  } else {
    // The other connection holds a lock for moments at most; the first attempt is seldom turned away.
    Check(sqlite3_busy_timeout(connection, kLongestLockWaitMs));
  }
}

int SaveDatabase::Version() {
  const Statement version = Prepare("PRAGMA user_version");
  return Step(version) ? sqlite3_column_int(version.get(), 0) : 0;
}

StoredValues SaveDatabase::ReadAll() {
  // A missing value is that key's fault, and not the file's.
  for (const Statement verdict = Prepare("PRAGMA integrity_check"); Step(verdict);) {
    const std::string line = TextOf(verdict.get(), 0);
    if (line != "ok" && line != kMissingValue) throw DatabaseError("its pages do not fit together", true);
  }
  CheckSchema();

  StoredValues values;
  for (const Statement row = Prepare("SELECT key, value FROM store"); Step(row);) {
    values.emplace(TextOf(row.get(), 0), ValueOf(row.get(), 1));
  }
  return values;
}

void SaveDatabase::CheckSchema() {
  const Statement entry = Prepare("SELECT type, name, sql FROM sqlite_schema");
  const bool isOurs = Step(entry) && TextOf(entry.get(), 0) == "table" && TextOf(entry.get(), 1) == "store" &&
                      TextOf(entry.get(), 2) == kTable && !Step(entry);
  if (!isOurs) throw DatabaseError("it holds more or less than the one table of the game", true);
}

void SaveDatabase::StartWriting(Sharing sharing) {
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  if (Version() < kVersion) Execute(VersionPragma().c_str());
  Check(sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
  if (sharing == Sharing::Alone) return;
  // In place of the checkpoints that SQLite would make in a commit, waiting for the disk.
  _logFrames = std::make_unique<int>(0);
  sqlite3_wal_hook(
      _connection.get(),
      [](void* frames, sqlite3* /*connection*/, const char* /*database*/, int count) {
        *static_cast<int*>(frames) = count;
        return SQLITE_OK;
      },
      _logFrames.get());
}

void SaveDatabase::Write(const StoreChanges& changes) {
  try {
    Execute("BEGIN");
    if (changes.deleteAll) Execute("DELETE FROM store");
    for (const auto& [key, value] : changes.values) Put(key, value);
    Execute("COMMIT");
  } catch (const DatabaseError&) {
    _put.reset();
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool SaveDatabase::Checkpoint() {
  int frames = 0;
  int moved = 0;
  Check(sqlite3_wal_checkpoint_v2(_connection.get(), "main", SQLITE_CHECKPOINT_PASSIVE, &frames, &moved));
  return moved == frames;
}

void SaveDatabase::Execute(const char* sql) { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool SaveDatabase::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

void SaveDatabase::Put(const std::string& key, const StoredValue& value) {
  if (!_put) _put = Prepare("INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)");
  const auto bindText = [this](int parameter, const std::string& text) {
    Check(sqlite3_bind_text64(_put.get(), parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  };
  bindText(1, key);
  if (const int* number = std::get_if<int>(&value)) {
    Check(sqlite3_bind_int(_put.get(), 2, *number));
  } else {
    bindText(2, std::get<std::string>(value));
  }
  Step(_put);
  Check(sqlite3_reset(_put.get()));
}

void SaveDatabase::Check(int result) const {
  if (result == SQLITE_OK) return;
  // The statements are fixed, so a plain error means that the table they name is not there.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errstr(result), isDamage);
}

}  // namespace cove
