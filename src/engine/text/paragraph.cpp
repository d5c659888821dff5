/*
 * Turns a tagged text into items in text order: glyphs, blanks, icons and line ends. The
 * constructor shapes each stretch that shares a font; `Break` then divides the items into lines
 * for a width. It leaves the items as they are, so it may be called again with another width.
 */
#include "engine/text/paragraph.h"

#include <algorithm>

#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace cove {
namespace {

/// Lets a line fit the width that was measured from it, despite rounding.
constexpr float kWidthSlack = 0.001F;

bool IsCombiningAccent(char32_t character) { return character >= 0x0300 && character <= 0x036F; }

}  // namespace

Paragraph::Paragraph(std::string_view text, std::string_view languageTag) {
  const Markup markup(text);
  _plain = markup.plain;

  Font* runFont = nullptr;
  std::size_t runBegin = 0;
  for (std::size_t next = 0; next < _plain.size();) {
    const std::size_t at = next;
    const char32_t character = NextCodePoint(_plain, next);
    const std::optional<int> icon = character == Markup::kIconCharacter ? markup.SpanAt(at).icon : std::nullopt;
    const bool isWritten = !icon && character != '\n';
    // An accent stays in the run of its letter if that font has it, since only glyphs shaped
    // together can be joined.
    if (runFont != nullptr && IsCombiningAccent(character) && runFont->Has(character)) continue;

    Font* font = isWritten ? Fonts::Current().For(character, languageTag) : nullptr;
    if (font != runFont) {
      // The finished run is shaped before an icon or line end is added, which keeps the items in
      // text order. Those two have no font and so end a run.
      Shape(runFont, runBegin, at);
      runFont = font;
      runBegin = at;
    }
    if (icon) _items.push_back({.kind = Kind::Icon, .glyph = {.cluster = at, .advance = kIconAdvance}, .icon = *icon});
    if (character == '\n') _items.push_back({.kind = Kind::LineEnd, .glyph = {.cluster = at}});
  }
  Shape(runFont, runBegin, _plain.size());
  // Colors come last, by cluster, so that a change of color does not split a run.
  for (Item& item : _items) item.color = markup.SpanAt(item.glyph.cluster).color;
}

void Paragraph::Shape(Font* font, std::size_t begin, std::size_t end) {
  if (font == nullptr) return;
  for (const ShapedGlyph& glyph : font->Shape(_plain, begin, end)) {
    _items.push_back({.kind = _plain[glyph.cluster] == ' ' ? Kind::Blank : Kind::Glyph, .glyph = glyph, .font = font});
  }
}

std::string Paragraph::MissingCharacters() const {
  std::string missing;
  for (const Item& item : _items) {
    if (item.kind != Kind::Glyph || item.glyph.id != 0) continue;
    std::size_t end = item.glyph.cluster;
    NextCodePoint(_plain, end);
    missing += _plain.substr(item.glyph.cluster, end - item.glyph.cluster);
  }
  return missing;
}

Paragraph::Lines Paragraph::Break(float width) const {
  Lines result;
  const auto beginsCharacter = [this](std::size_t item) {
    return _items[item].glyph.cluster != _items[item - 1].glyph.cluster;
  };
  // Walks back from `upTo` to the nearest item that holds, and returns `after` if there is none.
  const auto lastWhere = [](std::size_t after, std::size_t upTo, auto holds) {
    while (upTo > after && !holds(upTo)) --upTo;
    return upTo;
  };

  std::size_t begin = 0;
  float pen = 0;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const Item& item = _items[i];
    pen += item.glyph.advance;
    std::size_t next = item.kind == Kind::LineEnd ? i + 1 : begin;
    // A `next` equal to `begin` means no break. Blanks may run past the width: with width 10 and
    // items 4 wide, "ab cd" reaches 12 at the blank and 16 at "c". If a break is allowed there,
    // the line is "ab", measured as 8.
    if (next == begin && item.kind != Kind::Blank && pen > width + kWidthSlack) {
      next = lastWhere(begin, i, [this](std::size_t at) { return MayBreakBefore(at); });
      if (next == begin) {
        // No break fits, so the word is cut, though not inside a cluster. A first character that
        // is too wide by itself stays on its line.
        next = lastWhere(begin, i, beginsCharacter);
        result.cutsWord |= next != begin;
      }
    }
    if (next == begin) continue;
    result.lines.push_back(Measure(begin, next));
    begin = next;
    // The loop's increment goes on at `next`, so items moved to the new line are measured again.
    i = next - 1;
    pen = 0;
  }
  // Added in any case: an empty text has one empty line, and a text that ends in a line end has an
  // empty last one.
  result.lines.push_back(Measure(begin, _items.size()));
  for (const Line& line : result.lines) result.width = std::max(result.width, line.width);
  return result;
}

bool Paragraph::MayBreakBefore(std::size_t item) const {
  const Item& before = _items[item - 1];
  const std::size_t offset = _items[item].glyph.cluster;
  // An icon stays with the amount that follows it.
  if (before.kind == Kind::Icon || before.glyph.cluster == offset) return false;
  // Found only when a line first overflows, since a text that fits never asks. The search needs
  // the offsets in rising order.
  if (_breaks.empty()) _breaks = LineBreaks(_plain);
  return std::ranges::binary_search(_breaks, offset);
}

Paragraph::Line Paragraph::Measure(std::size_t begin, std::size_t end) const {
  while (end > begin && (_items[end - 1].kind == Kind::Blank || _items[end - 1].kind == Kind::LineEnd)) --end;
  Line line{begin, end};
  for (std::size_t i = begin; i < end; ++i) line.width += _items[i].glyph.advance;
  return line;
}

}  // namespace cove
