#include "platform/save_database.h"

#include <utility>

#include <sqlite3.h>

namespace cove {

namespace {

std::string TextOf(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

StoredValue ValueOf(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_TEXT) return TextOf(row, column);
  if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column))) {
    return sqlite3_column_int(row, column);
  }
  throw DatabaseError("it holds a value that the game never writes", true);
}

}  // namespace

void SaveDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void SaveDatabase::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void SaveDatabase::Create(const std::filesystem::path& file, const StoredValues& values) {
  const std::filesystem::path draft = file.string() + ".new";
  std::error_code error;
  std::filesystem::remove(draft, error);
  {
    SaveDatabase database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Execute("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
    database.Execute("CREATE TABLE store (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
    database.Write({.values = values});
    database.Execute("PRAGMA synchronous = FULL; PRAGMA user_version = 1");
  }
  std::filesystem::rename(draft, file, error);
  if (error) throw DatabaseError(error.message(), false);
}

SaveDatabase::SaveDatabase(const std::filesystem::path& file) {
  // SQLite would take an empty file for a new database, and delete the log beside it.
  std::error_code error;
  if (std::filesystem::file_size(file, error) == 0) throw DatabaseError("it is empty", true);
  *this = SaveDatabase(file, SQLITE_OPEN_READWRITE);
}

SaveDatabase::SaveDatabase(const std::filesystem::path& file, int flags) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
  _connection.reset(connection);
  Check(result);
  if (sqlite3_db_readonly(_connection.get(), "main") != 0) throw DatabaseError("it is read-only", false);
  Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
  // With no other user, the log needs no shared index file and a commit takes no locks.
  Execute("PRAGMA locking_mode = EXCLUSIVE");
}

StoredValues SaveDatabase::ReadAll() {
  const Statement verdict = Prepare("PRAGMA integrity_check(1)");
  if (!Step(verdict) || TextOf(verdict.get(), 0) != "ok") throw DatabaseError("its pages do not fit together", true);

  StoredValues values;
  for (const Statement row = Prepare("SELECT key, value FROM store"); Step(row);) {
    values.emplace(TextOf(row.get(), 0), ValueOf(row.get(), 1));
  }
  return values;
}

void SaveDatabase::StartWriting() {
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  Check(sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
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

void SaveDatabase::Sync() {
  sqlite3_file* log = nullptr;
  Check(sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, static_cast<void*>(&log)));
  if (log != nullptr && log->pMethods != nullptr) Check(log->pMethods->xSync(log, SQLITE_SYNC_NORMAL));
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
