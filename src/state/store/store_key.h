#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/core/enum_names.h"

namespace cove {

/// A stored key made of a base name followed by kinds' names or an index, put together without allocating:
/// `StoreKey(ConstString::LevelSeat, ConstructionType::WHEEL)` is "LevelSeatWHEEL".
class StoreKey {
 public:
  template <class... Endings>
  explicit StoreKey(std::string_view base, Endings... endings) {
    _text.append(base);
    (Append(endings), ...);
  }

  operator std::string_view() const { return {_text.data(), _text.size()}; }

 private:
  template <Enumeration Kind>
  void Append(Kind kind) {
    _text.append(NameOf(kind));
  }
  void Append(int index) {
    const fmt::format_int digits(index);
    _text.append(std::string_view(digits.data(), digits.size()));
  }

  fmt::basic_memory_buffer<char, 64> _text;
};

}  // namespace cove
