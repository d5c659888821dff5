#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cove {

struct Table;

/// What a content file yields. Tables belong to the `Content` and live as long as it does.
using Value = std::variant<std::monostate, bool, double, std::string, const Table*>;

struct Table {
  /// The constructor that made it, such as "object", "BoxCollider" or "loft"; empty for a plain table.
  std::string kind;
  /// "file:line" of that constructor.
  std::string where;
  std::vector<Value> items;
  /// Sorted by name.
  std::vector<std::pair<std::string, Value>> fields;

  const Value* Find(std::string_view name) const;
};

/// A fault in the content. Its message names the file, the place and the fault.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cove
