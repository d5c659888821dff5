#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace cove {

/// When a property's key is written.
enum class Written { AtOnce, BySave };

/// What all stored properties share. They are statics, and each enters itself in one list.
class StoredProperty {
 public:
  StoredProperty(const StoredProperty&) = delete;
  StoredProperty& operator=(const StoredProperty&) = delete;

  std::string_view Key() const { return _key; }

  /// Reads every property from the store; one whose key is absent or unreadable takes its default.
  static void LoadAll();
  /// Writes the keys that are `Written::BySave`.
  static void SaveAll();

 protected:
  StoredProperty(std::string_view key, Written written);
  ~StoredProperty() = default;

  bool IsWrittenAtOnce() const { return _written == Written::AtOnce; }

 private:
  virtual void Load() = 0;
  virtual void Write() const = 0;

  std::string_view _key;
  Written _written;
};

/// A value that reads and is assigned like a plain `int`, `bool`, `double` or `std::string`, and lives in the store.
/// Where a template has to deduce its type (`std::max`, `fmt::format`, comparing texts), use `Get`.
template <class T>
class Stored final : public StoredProperty {
 public:
  struct Rules {
    Written written = Written::AtOnce;
    /// Runs after every assignment, also of an equal value.
    void (*onWrite)() = nullptr;
    /// Turns the value that is kept into the one that is read.
    T (*onRead)(T) = nullptr;
  };

  Stored(std::string_view key, T fallback, Rules rules = {})
      : StoredProperty(key, rules.written), _value(fallback), _fallback(std::move(fallback)), _rules(rules) {}

  T Get() const { return _rules.onRead != nullptr ? _rules.onRead(_value) : _value; }
  operator T() const { return Get(); }

  Stored& operator=(T value);
  Stored& operator=(const Stored& other) { return *this = other.Get(); }
  /// Changes the value in memory alone: no key is written and nobody is told.
  void SetQuietly(T value) { _value = std::move(value); }

 private:
  void Load() override;
  void Write() const override;

  T _value;
  T _fallback;
  Rules _rules;
};

template <class T>
Stored<T>& operator+=(Stored<T>& stored, std::type_identity_t<T> amount) {
  return stored = stored.Get() + amount;
}
template <class T>
Stored<T>& operator-=(Stored<T>& stored, std::type_identity_t<T> amount) {
  return stored = stored.Get() - amount;
}
inline Stored<int>& operator++(Stored<int>& stored) { return stored += 1; }

extern template class Stored<bool>;
extern template class Stored<int>;
extern template class Stored<double>;
extern template class Stored<std::string>;

}  // namespace cove
