/*
 * Keeps the current values in memory and, beside them, the changes the save file has not yet
 * accepted. `Set` and `DeleteAll` update both, reads use the first, and `CommitNow` hands over the
 * second, which is cleared once the write succeeds.
 */
#include "engine/machine/store.h"

#include <utility>

#include "engine/core/log.h"

namespace cove {
namespace {

constexpr double kSecondsBetweenTries = 2;

}  // namespace

const StoredValue* KeyValueStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found != _values.end() ? &found->second : nullptr;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  // `std::get_if` gives null for a null pointer, so an absent key needs no test of its own.
  const int* number = std::get_if<int>(Find(key));
  return number != nullptr ? *number : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* text = std::get_if<std::string>(Find(key));
  return text != nullptr ? *text : std::string(fallback);
}

void KeyValueStore::DeleteAll() {
  _values.clear();
  // Drops the uncommitted writes as well; those made after this are added beside `deleteAll`.
  _changes = {.deleteAll = true};
}

void KeyValueStore::Commit(double realNow) {
  if (_failingSince && realNow < _nextTry) return;
  CommitNow();
  _nextTry = realNow + kSecondsBetweenTries;
}

void KeyValueStore::CommitNow() {
  if (HasChanges() && _stage != nullptr) _stage();
  // A flush without changes still goes through, with an empty set, so that earlier writes reach
  // the disk.
  if (!_wantsFlush && !HasChanges()) return;
  if (_file.Write(_changes, _wantsFlush)) {
    _changes = {};
    _wantsFlush = false;
    if (std::exchange(_failingSince, std::nullopt)) LogInfo("The game is being saved again.");
  } else if (!_failingSince) {
    LogError("The game could not be saved. Its progress is kept in memory, and saving is tried again.");
    _failingSince = TheDevice().Now();
  }
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
  if (const StoredValue* present = Find(key); present != nullptr && *present == value) return;
  _values.insert_or_assign(std::string(key), value);
  _changes.values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace cove
