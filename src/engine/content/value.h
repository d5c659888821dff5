#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace cove {

struct Table;

/// What a content file yields. Texts and tables belong to the `Content` and live as long as it does.
using Value = std::variant<std::monostate, bool, double, const std::string*, const Table*>;

struct Table {
  using Entry = std::pair<std::string_view, Value>;

  /// The constructor that made it, such as "object", "BoxCollider" or "loft"; empty for a plain table.
  std::string_view kind;
  /// "file:line" of that constructor.
  std::string_view where;
  std::span<const Value> items;
  /// Sorted by name.
  std::span<const Entry> fields;

  const Value* Find(std::string_view name) const;
};

/// A fault in the content. Its message names the file, the place and the fault.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cove
