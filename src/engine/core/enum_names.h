#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of a scoped enumeration's values, as they are written in its declaration. Values run from 0 to 31.
namespace cove {

namespace detail {

inline constexpr int kEnumLimit = 32;

/// The compiler spells a value that has a name as "Kind::Name" and any other as "(Kind)7".
template <auto Value>
consteval std::string_view SpellEnumValue() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = "));
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.find_last_of(":)") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class E>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array{SpellEnumValue<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, kEnumLimit>{});

}  // namespace detail

template <class E>
concept Enumeration = std::is_enum_v<E>;

/// Empty for a number that has no name.
template <Enumeration E>
constexpr std::string_view NameOf(E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < detail::kEnumNames<E>.size() ? detail::kEnumNames<E>[index] : std::string_view{};
}

template <Enumeration E>
constexpr std::optional<E> ValueNamed(std::string_view name) {
  for (int i = 0; i < detail::kEnumLimit && !name.empty(); ++i) {
    if (detail::kEnumNames<E>[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace cove
