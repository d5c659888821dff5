/*
 * Keeps typed values in memory and mirrors them in the key-value store. Each property enters
 * itself in one shared list when it is constructed; `LoadAll` and `SaveAll` walk that list. An
 * assignment changes the memory first, then the store if the property is written at once, and then
 * runs the hook. Flags and whole numbers are stored as integers, amounts and texts as strings.
 */
#include "state/store/stored.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/machine/store.h"
#include "state/data/price_text.h"

namespace cove {

namespace {

// The list is made on first use, because properties are statics whose constructors may run before
// this file's own statics are ready.
std::vector<StoredProperty*>& Properties() {
  static std::vector<StoredProperty*> properties;
  return properties;
}

/// Nothing when the stored value cannot be a `T`.
template <class T>
std::optional<T> Decode(const StoredValue& stored) {
  const auto* number = std::get_if<int>(&stored);
  const auto* text = std::get_if<std::string>(&stored);
  if constexpr (std::is_same_v<T, double>) {
    // An amount may be stored as text or as an integer, so an integer 250 loads as 250.0.
    return text != nullptr ? ParseAmount(*text) : *number;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return text != nullptr ? std::optional(*text) : std::nullopt;
  } else if constexpr (std::is_same_v<T, bool>) {
    // Only 1 reads as true; 0 and 2 are both false.
    return number != nullptr ? std::optional(*number == 1) : std::nullopt;
  } else {
    return number != nullptr ? std::optional(*number) : std::nullopt;
  }
}

void Put(std::string_view key, bool flag) { TheStore().SetInt(key, flag ? 1 : 0); }
void Put(std::string_view key, int number) { TheStore().SetInt(key, number); }
void Put(std::string_view key, const std::string& text) { TheStore().SetString(key, text); }

/// As the shortest text that reads back as the same number. A good amount is never replaced by one that cannot be read.
void Put(std::string_view key, double amount) {
  // An infinite or NaN amount stays in memory, while the store keeps its earlier text.
  if (std::isfinite(amount)) {
    TheStore().SetString(key, fmt::format("{}", amount));
  } else {
    LogError("\"{}\" is {}, which is not saved.", key, amount);
  }
}

}  // namespace

// The key is a view and the list holds a bare pointer, so both the key's text and the property
// must last as long as the list is used.
StoredProperty::StoredProperty(std::string_view key, Written written) : _key(key), _written(written) {
  Properties().push_back(this);
}

void StoredProperty::LoadAll() {
  for (StoredProperty* property : Properties()) property->Load();
}

void StoredProperty::SaveAll() {
  for (const StoredProperty* property : Properties()) {
    // Keys written at once are skipped, so a `SetQuietly` on one of them is not saved here.
    if (!property->IsWrittenAtOnce()) property->Write();
  }
}

template <class T>
Stored<T>& Stored<T>::operator=(T value) {
  _value = std::move(value);
  if (IsWrittenAtOnce()) Write();
  // The hook runs last, so it already reads the new value.
  if (_rules.onWrite != nullptr) _rules.onWrite();
  return *this;
}

template <class T>
void Stored<T>::Load() {
  const StoredValue* stored = TheStore().Find(Key());
  // An absent key takes the default silently and writes nothing. Only a value that is present but
  // unreadable is logged and overwritten, even for a property that otherwise waits for a save.
  const std::optional<T> value = stored != nullptr ? Decode<T>(*stored) : _fallback;
  _value = value.value_or(_fallback);
  if (value) return;
  LogError("The stored \"{}\" cannot be read, and starts again from its default.", Key());
  Write();
}

template <class T>
void Stored<T>::Write() const {
  // Writes the kept value, not what `onRead` makes of it.
  Put(Key(), _value);
}

// The template bodies live in this file, so another type needs a line here, as well as a `Put` and
// a `Decode` that suit it.
template class Stored<bool>;
template class Stored<int>;
template class Stored<double>;
template class Stored<std::string>;

}  // namespace cove
