#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/machine/machine.h"

namespace cove {

/// Integers and texts by key, read from memory. What a frame wrote is committed at its end, all or nothing.
class KeyValueStore : public Service<KeyValueStore> {
 public:
  explicit KeyValueStore(SaveFile& file) : _file(file), _values(file.Load()) {}

  bool Has(std::string_view key) const { return _values.contains(key); }
  /// Null when the key is absent.
  const StoredValue* Find(std::string_view key) const;
  /// `fallback` when the key is absent or holds the other type.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  const StoredValues& All() const { return _values; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteAll();
  /// Has this frame's commit reach the disk.
  void Flush() { _wantsFlush = true; }
  /// Runs before every commit that has changes, so that values which are otherwise written only now and then go into
  /// the same transaction as what was bought or earned with them. Null for none.
  void StageWithChanges(void (*stage)()) { _stage = stage; }

  /// Hands the changes to the save file. After a failure they are kept, and tried again a little later.
  void Commit(double realNow);
  /// The same without waiting for the next try, for when there may be no later.
  void CommitNow();
  /// While writing fails: when the first of the writes that are still waiting failed.
  const std::optional<DateTime>& FailingSince() const { return _failingSince; }

 private:
  void Set(std::string_view key, StoredValue value);
  bool HasChanges() const { return _changes.deleteAll || !_changes.values.empty(); }

  SaveFile& _file;
  StoredValues _values;
  StoreChanges _changes;
  void (*_stage)() = nullptr;
  bool _wantsFlush = false;
  std::optional<DateTime> _failingSince;
  double _nextTry = 0;
};

inline KeyValueStore& TheStore() { return KeyValueStore::Current(); }

}  // namespace cove
