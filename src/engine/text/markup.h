#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace cove {

/// A text with its tags taken out: `<sprite=N>`, and `<color=#rrggbb>` up to its `</color>`, which may be nested.
/// Anything else in angle brackets is ordinary text.
struct Markup {
  /// Stands in `plain` for an icon.
  static constexpr char32_t kIconCharacter = U'\uFFFC';

  /// Holds from `begin` in `plain` up to the next span.
  struct Span {
    std::size_t begin = 0;
    /// Nothing for the text's own.
    std::optional<Color> color;
    /// The number of the icon that the span begins with.
    std::optional<int> icon;
  };

  explicit Markup(std::string_view text);
  const Span& SpanAt(std::size_t offset) const;

  std::string plain;
  std::vector<Span> spans;
};

}  // namespace cove
