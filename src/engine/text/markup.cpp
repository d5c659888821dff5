/*
 * Splits a tagged text into plain text and spans that carry color and icon. The constructor reads
 * from front to back with a stack of open colors, and `SpanAt` finds the span for an offset in the
 * plain text.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>

namespace cove {
namespace {

std::optional<int> IconOf(std::string_view tag) {
  constexpr std::string_view kName = "sprite=";
  if (!tag.starts_with(kName)) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(tag.begin() + kName.size(), tag.end(), number);
  return error == std::errc() && end == tag.end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ColorOf(std::string_view tag) {
  constexpr std::string_view kName = "color=";
  return tag.starts_with(kName) ? Color::Parse(tag.substr(kName.size())) : std::nullopt;
}

}  // namespace

Markup::Markup(std::string_view text) : spans(1) {
  // The bottom entry stands for the text's own color and is not popped, so a stray "</color>"
  // vanishes without effect.
  std::vector<std::optional<Color>> colors(1);
  while (!text.empty()) {
    const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
    const std::string_view tag = tagEnd == std::string_view::npos ? "" : text.substr(1, tagEnd - 1);
    const std::optional<int> icon = IconOf(tag);
    if (const std::optional<Color> color = ColorOf(tag)) {
      colors.push_back(color);
    } else if (tag == "/color") {
      if (colors.size() > 1) colors.pop_back();
    } else if (!icon) {
      // Only one byte is copied, so a tag may still begin inside a bracket that was none: in
      // "<b<sprite=1>" the icon is found.
      plain += text.front();
      text.remove_prefix(1);
      continue;
    }
    spans.push_back({plain.size(), colors.back(), icon});
    if (icon) plain += "\uFFFC";
    text.remove_prefix(tagEnd + 1);
  }
}

const Markup::Span& Markup::SpanAt(std::size_t offset) const {
  // The first span begins at 0, so there is one to step back to. Of several that begin at the same
  // offset, the last holds.
  return *std::prev(std::ranges::upper_bound(spans, offset, {}, &Span::begin));
}

}  // namespace cove
