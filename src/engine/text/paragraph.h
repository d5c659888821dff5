#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace cove {

/// A text as a row of glyphs and icons, which can be broken into lines of any width. Lengths are in ems, so one
/// paragraph serves every size.
class Paragraph {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  /// The room that an icon takes in its line.
  static constexpr float kIconAdvance = 1.45F;

  enum class Kind { Glyph, Icon, Blank, LineEnd };

  struct Item {
    Kind kind = Kind::Glyph;
    ShapedGlyph glyph;
    Font* font = nullptr;
    int icon = 0;
    std::optional<Color> color;
  };

  /// The items from `begin` up to `end`, without the blanks at which it was broken.
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
  };

  struct Lines {
    std::vector<Line> lines;
    float width = 0;
    /// Some word was too long for a line of its own, and was cut.
    bool cutsWord = false;
  };

  /// `text` may hold the tags of `Markup`.
  Paragraph(std::string_view text, std::string_view languageTag);

  const std::vector<Item>& Items() const { return _items; }
  /// The characters that no font has.
  std::string MissingCharacters() const;
  Lines Break(float width) const;

 private:
  void Shape(Font* font, std::size_t begin, std::size_t end);
  bool MayBreakBefore(std::size_t item) const;
  Line Measure(std::size_t begin, std::size_t end) const;

  std::string _plain;
  std::vector<Item> _items;
  /// Found when a line is first too long.
  mutable std::vector<std::size_t> _breaks;
};

}  // namespace cove
