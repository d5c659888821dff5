/*
 * Converts content values to C++ types and throws a `ContentError` at the first fault. A `Field`
 * wraps one value and points to its parent, and `Fail` follows those pointers to spell out the
 * place. `Fields` stands over one table and marks the named fields it hands out, so that `Finish`,
 * called once a record has described itself, can refuse the rest. The `Read` overloads build on
 * both, which gives type errors one form.
 */
#include "engine/content/fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace cove {
namespace {

const Table* TableOf(const Value& value) {
  const auto* table = std::get_if<const Table*>(&value);
  return table != nullptr ? *table : nullptr;
}

std::string Spell(const Value& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return fmt::format("{}", *flag);
  if (const auto* number = std::get_if<double>(&value)) return fmt::format("the number {}", *number);
  if (const auto* text = std::get_if<const std::string*>(&value)) return fmt::format("the text \"{}\"", **text);
  if (const Table* table = TableOf(value))
    return table->kind.empty() ? "a table" : fmt::format("{} {{ ... }}", table->kind);
  return "nothing";
}

template <glm::length_t Size>
void ReadVector(const Field& field, glm::vec<Size, float>& out) {
  if (field.IsNumber()) {
    out = glm::vec<Size, float>(field.As<float>());
    return;
  }
  // The table test comes first, since `ItemCount` would itself fail on another value and say only
  // "a table". Named fields are refused here because no `Fields` watches over this list.
  if (!field.IsTable() || field.ItemCount() != Size || !field.AsTable().fields.empty()) {
    field.FailExpecting(fmt::format("a list of {} numbers", Size));
  }
  for (glm::length_t i = 0; i < Size; ++i) out[i] = field.Item(i).template As<float>();
}

}  // namespace

const Value* Table::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(fields, [name](const auto& field) { return field.first == name; });
  return found != fields.end() ? &found->second : nullptr;
}

// A scope passed in wins over the parent's, which is otherwise inherited, so names deep inside an
// object are still looked up from it. Value, label and parent are not copied and must outlive the
// field.
Field::Field(const Value& value, std::string_view label, const Field* parent, Object* scope)
    : _value(value),
      _label(label),
      _parent(parent),
      _scope(scope != nullptr || parent == nullptr ? scope : parent->_scope) {}

std::string_view Field::Kind() const {
  const Table* table = TableOf(_value);
  return table != nullptr ? table->kind : std::string_view{};
}

double Field::Number() const {
  // Lua arithmetic can yield infinity or NaN, as 1/0 and 0/0 do; these are refused like a wrong
  // type.
  if (!IsNumber() || !std::isfinite(std::get<double>(_value))) FailExpecting("a number");
  return std::get<double>(_value);
}

const std::string& Field::Text() const {
  if (!IsText()) FailExpecting("a text");
  return *std::get<const std::string*>(_value);
}

const Table& Field::AsTable() const {
  if (!IsTable()) FailExpecting("a table");
  return *TableOf(_value);
}

Field Field::Item(std::size_t index) const {
  if (index >= ItemCount()) Fail(fmt::format("expected at least {} items", index + 1));
  Field item(AsTable().items[index], {}, this);
  // Counted from 1, as in Lua, which leaves 0 to mean that the field is not an item.
  item._itemNumber = index + 1;
  return item;
}

void Field::ForEachRecord(const std::function<void(const Field&)>& visit) const {
  for (std::size_t i = 0; i < ItemCount(); ++i) {
    const Field item = Item(i);
    if (item._value == Value(false)) continue;
    // Only a table without kind and named fields is entered: `{ a, false, { b, c } }` visits a, b
    // and c when these are records, and an empty list visits nothing. A plain table with named
    // fields is itself visited.
    if (item.IsTable() && item.Kind().empty() && item.AsTable().fields.empty()) {
      item.ForEachRecord(visit);
    } else {
      visit(item);
    }
  }
}

void Field::Fail(std::string_view fault) const {
  std::string_view where;
  std::vector<std::string> steps;
  bool belowIsRecord = false;
  // Goes from the faulty value outwards, so `where` comes from the innermost table that has one. A
  // step is named by the object's name, else the label, else the kind, else the item number. A
  // sound whose id is `true` gives "Sound > id: expected a text, found true".
  for (const Field* field = this; field != nullptr; field = field->_parent) {
    const Table* table = TableOf(field->_value);
    const Value* name = field->Kind() == "object" ? table->Find("name") : nullptr;
    if (where.empty() && table != nullptr) where = table->where;

    if (name != nullptr && std::holds_alternative<const std::string*>(*name)) {
      steps.push_back('"' + *std::get<const std::string*>(*name) + '"');
    } else if (!field->_label.empty()) {
      steps.emplace_back(field->_label);
    } else if (!field->Kind().empty()) {
      steps.emplace_back(field->Kind());
    } else if (field->_itemNumber > 0 && !belowIsRecord) {
      // The number is dropped when the step inside it is a record, which already names the place.
      steps.push_back(fmt::format("item {}", field->_itemNumber));
    } else {
      continue;
    }
    belowIsRecord = !field->Kind().empty();
  }
  // The steps were gathered from the inside out, so they are joined in reverse.
  throw ContentError(fmt::format("{}: {}: {}", where, fmt::join(steps.rbegin(), steps.rend(), " > "), fault));
}

void Field::FailExpecting(std::string_view expected) const {
  Fail(fmt::format("expected {}, found {}", expected, Spell(_value)));
}

// A value that is no table fails here, before the record asks for its first field. The flags run
// parallel to the table's fields.
Fields::Fields(const Field& table) : _table(table), _taken(table.AsTable().fields.size()) {}

std::optional<Field> Fields::Take(std::string_view name) {
  const auto& fields = _table.AsTable().fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].first != name) continue;
    _taken[i] = true;
    // The label is the table's own key, not `name`, which may be gone before the field is.
    return Field(fields[i].second, fields[i].first, &_table);
  }
  return std::nullopt;
}

Field Fields::TakeRequired(std::string_view name) {
  const std::optional<Field> field = Take(name);
  // `Fail` does not return, so the optional holds a field when it is dereferenced below.
  if (!field) _table.Fail(fmt::format("the field \"{}\" is missing", name));
  return *field;
}

const Field& Fields::TakeItems() {
  _itemsTaken = true;
  return _table;
}

void Fields::Expect(bool holds, std::string_view fault) const {
  if (!holds) _table.Fail(fault);
}

void Fields::ExpectAt(std::string_view name, bool holds, std::string_view fault) const {
  if (holds) return;
  // A field that was left out has no place of its own, so its fault falls to the whole table.
  for (const auto& [fieldName, value] : _table.AsTable().fields) {
    if (fieldName == name) Field(value, fieldName, &_table).Fail(fault);
  }
  _table.Fail(fault);
}

// Must come after the reading, as it reports the first field not taken. This is how a misspelt
// optional field is noticed instead of quietly keeping its default. Items are a fault too unless
// `TakeItems` was called.
void Fields::Finish() const {
  for (std::size_t i = 0; i < _taken.size(); ++i) {
    if (!_taken[i]) _table.Fail(fmt::format("unknown field \"{}\"", _table.AsTable().fields[i].first));
  }
  Expect(_itemsTaken || _table.ItemCount() == 0, "it takes only named fields");
}

void Read(const Field& field, bool& out) {
  const auto* flag = std::get_if<bool>(&field.Raw());
  if (flag == nullptr) field.FailExpecting("true or false");
  out = *flag;
}

void Read(const Field& field, int& out) {
  // A value of another type becomes NaN, which is unequal even to itself and so fails the test
  // below with the same message as 2.5. The limit keeps the cast within the range of `int`.
  const double number = field.IsNumber() ? field.Number() : std::nan("");
  if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
    field.FailExpecting("a whole number");
  }
  out = static_cast<int>(number);
}

void Read(const Field& field, float& out) { out = static_cast<float>(field.Number()); }
void Read(const Field& field, double& out) { out = field.Number(); }
void Read(const Field& field, std::string& out) { out = field.Text(); }
void Read(const Field& field, Vec2& out) { ReadVector(field, out); }
void Read(const Field& field, Vec3& out) { ReadVector(field, out); }
void Read(const Field& field, Vec4& out) { ReadVector(field, out); }

void Read(const Field& field, Quat& out) {
  // A single number scales the up axis, leaving the other two angles at 0.
  out = FromEuler(field.IsNumber() ? kUp * field.As<float>() : field.As<Vec3>());
}

void Read(const Field& field, Color& out) {
  const std::optional<Color> color = field.IsText() ? Color::Parse(field.Text()) : std::nullopt;
  if (!color) field.FailExpecting(R"(a colour, "rrggbb" or "rrggbbaa")");
  out = *color;
}

void detail::FailBelow(const Field& field, double least) { field.FailExpecting(fmt::format("{} or more", least)); }

int detail::ReadEnumeration(const Field& field, std::span<const std::string_view> names) {
  // An empty entry in `names` is a value that content cannot choose: empty text never matches it,
  // and the message leaves it out.
  if (field.IsText() && !field.Text().empty()) {
    const auto found = std::ranges::find(names, field.Text());
    // The position becomes the enumerator's value, so `names` must follow the values from 0
    // without gaps.
    if (found != names.end()) return static_cast<int>(found - names.begin());
  }
  std::vector<std::string_view> choices(names.begin(), names.end());
  std::erase(choices, "");
  field.FailExpecting(fmt::format("one of {}", fmt::join(choices, ", ")));
}

}  // namespace cove
