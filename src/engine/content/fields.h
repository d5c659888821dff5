#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

// Reading content into C++ values. A component, asset or record names its editor fields once:
//
//   void Describe(Fields& fields) override {
//     fields("delaySecond", delaySecond);      // may be left out, and then keeps its initial value
//     fields.Required("target", _target);
//   }
//
// A further type becomes readable by declaring `void Read(const Field&, Type&)` beside it.
namespace cove {

class Object;

/// One value of the content, with the way to it for error messages. It must not outlive the field it came from.
class Field {
 public:
  /// The top of something that is read; `scope` is the object from which names of objects are looked up.
  Field(const Value& value, std::string_view label, const Field* parent = nullptr, Object* scope = nullptr);

  const Value& Raw() const { return _value; }
  Object* Scope() const { return _scope; }
  bool IsNumber() const { return std::holds_alternative<double>(_value); }
  bool IsText() const { return std::holds_alternative<const std::string*>(_value); }
  bool IsTable() const { return std::holds_alternative<const Table*>(_value); }
  /// The constructor that made this table; empty for a plain table and for anything else.
  std::string_view Kind() const;

  // Each of these fails when the value has another type.
  double Number() const;
  const std::string& Text() const;
  const Table& AsTable() const;

  std::size_t ItemCount() const { return AsTable().items.size(); }
  Field Item(std::size_t index) const;
  /// Visits the items in order, going into plain lists that stand among them and passing over `false`. For the
  /// things that constructors make, so that a loop or a condition can supply several or none.
  void ForEachRecord(const std::function<void(const Field&)>& visit) const;

  template <class T>
  T As() const {
    T result{};
    Read(*this, result);
    return result;
  }

  /// Stops the start with "file:line: place: fault".
  [[noreturn]] void Fail(std::string_view fault) const;
  [[noreturn]] void FailExpecting(std::string_view expected) const;

 private:
  const Value& _value;
  std::string_view _label;
  std::size_t _itemNumber = 0;
  const Field* _parent;
  Object* _scope;
};

/// The named fields and the items of one table. Whatever nobody has asked for by `Finish` is a fault.
class Fields {
 public:
  explicit Fields(const Field& table);

  template <class T>
  void operator()(std::string_view name, T&& target) {
    if (const std::optional<Field> field = Take(name)) Read(*field, target);
  }
  template <class T>
  void Required(std::string_view name, T&& target) {
    Read(TakeRequired(name), target);
  }
  /// The field, for reading by hand; nothing when it is left out.
  std::optional<Field> Take(std::string_view name);
  Field TakeRequired(std::string_view name);
  /// The table itself, for reading its items by hand.
  const Field& TakeItems();
  /// Reads the table's items as a list.
  template <class T>
  void Items(std::vector<T>& target) {
    const Field& table = TakeItems();
    target.clear();
    target.resize(table.ItemCount());
    for (std::size_t i = 0; i < target.size(); ++i) Read(table.Item(i), target[i]);
  }

  /// Fails with `fault` unless `holds`.
  void Expect(bool holds, std::string_view fault) const;
  /// The same, at the field of that name.
  void ExpectAt(std::string_view name, bool holds, std::string_view fault) const;
  void Finish() const;

 private:
  const Field& _table;
  std::vector<bool> _taken;
  bool _itemsTaken = false;
};

void Read(const Field& field, bool& out);
void Read(const Field& field, int& out);
void Read(const Field& field, float& out);
void Read(const Field& field, double& out);
void Read(const Field& field, std::string& out);
/// `{ x, y }`, or one number for every component; likewise with three and four.
void Read(const Field& field, Vec2& out);
void Read(const Field& field, Vec3& out);
void Read(const Field& field, Vec4& out);
/// Euler angles `{ x, y, z }`, or one number for a turn about y.
void Read(const Field& field, Quat& out);
/// "rrggbb" or "rrggbbaa".
void Read(const Field& field, Color& out);

namespace detail {
int ReadEnumeration(const Field& field, std::span<const std::string_view> names);
[[noreturn]] void FailBelow(const Field& field, double least);
}  // namespace detail

/// A number, or a list of them, that is refused below `least`, as a price, a duration or a count below 0 is:
///
///   fields.Required("price", AtLeast(0, price));
template <class T, class Number>
struct AtLeast {
  AtLeast(Number least, T& target) : least(least), target(target) {}

  Number least;
  T& target;
};

template <class T, class Number>
void Read(const Field& field, AtLeast<T, Number>& out);

/// The value's name.
template <Enumeration E>
void Read(const Field& field, E& out) {
  out = static_cast<E>(detail::ReadEnumeration(field, detail::kEnumNames<E>));
}

template <class T>
concept Described = requires(T record, Fields& fields) { record.Describe(fields); };

template <Described T>
void Read(const Field& field, T& out) {
  Fields fields(field);
  out.Describe(fields);
  fields.Finish();
}

template <class T>
void Read(const Field& field, std::optional<T>& out) {
  Read(field, out.emplace());
}

template <class T>
void Read(const Field& field, std::vector<T>& out) {
  Fields fields(field);
  fields.Items(out);
  fields.Finish();
}

template <class T, class Number>
void Read(const Field& field, AtLeast<T, Number>& out) {
  Read(field, out.target);
  if constexpr (requires { out.target.size(); }) {
    for (std::size_t i = 0; i < out.target.size(); ++i) {
      if (out.target[i] < out.least) detail::FailBelow(field.Item(i), out.least);
    }
  } else if (out.target < out.least) {
    detail::FailBelow(field, out.least);
  }
}

/// A table whose field names are the keys.
template <class T>
void Read(const Field& field, std::map<std::string, T, std::less<>>& out) {
  Fields fields(field);
  out.clear();
  for (const auto& entry : field.AsTable().fields) fields(entry.first, out[std::string(entry.first)]);
  fields.Finish();
}

}  // namespace cove
