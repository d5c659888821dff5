#include "engine/text/text_layout.h"

#include <algorithm>

namespace cove {
namespace {

/// The height of one line in ems: what it asks for, and the least it makes do with.
constexpr float kRoomyLine = 1.25F;
constexpr float kTightLine = 1;
constexpr float kShrinkStep = 0.96F;
/// Rather than spill over its neighbours, a text shrinks on to this share of its least size.
constexpr float kLastResort = 0.6F;
/// Rounding must not make a text shrink in the room that it asked for.
constexpr float kSlack = 0.05F;

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, std::string languageTag)
    : _languageTag(std::move(languageTag)), _paragraph(text, _languageTag), _format(format) {
  _format.minSize = std::min(_format.minSize, _format.size);
  const Paragraph::Lines lines = _paragraph.Break(Paragraph::kUnlimited);
  _unbroken = Vec2(lines.width, BaselineSpan(lines) + kRoomyLine) * _format.size;
}

Vec2 TextLayout::Measure(float width) {
  if (width <= 0 || width + kSlack >= _unbroken.x) return _unbroken;
  if (width != _measuredWidth) {
    const Paragraph::Lines lines = BreakAt(_format.size, width);
    _measuredWidth = width;
    _measured = {std::min(lines.width * _format.size, width), (BaselineSpan(lines) + kRoomyLine) * _format.size};
  }
  return _measured;
}

const TextLayout::Fitting& TextLayout::Fit(Vec2 room) {
  if (_fitting && glm::distance(_fitting->room, room) < kSlack) return *_fitting;

  const auto holds = [&](const Paragraph::Lines& lines, float size) {
    return !lines.cutsWord && (room.x <= 0 || lines.width * size <= room.x + kSlack) &&
           (room.y <= 0 || (BaselineSpan(lines) + kTightLine) * size <= room.y + kSlack);
  };
  float size = _format.size;
  Paragraph::Lines lines = BreakAt(size, room.x);
  while (!holds(lines, size) && size > _format.minSize * kLastResort) {
    size = size > _format.minSize ? std::max(size * kShrinkStep, _format.minSize) : size * kShrinkStep;
    lines = BreakAt(size, room.x);
  }
  _fitting = Fitting{.room = room, .size = size, .fits = size >= _format.minSize};
  Place(lines, *_fitting);
  return *_fitting;
}

Paragraph::Lines TextLayout::BreakAt(float size, float width) const {
  return _paragraph.Break(_format.wrap && width > 0 ? width / size : Paragraph::kUnlimited);
}

float TextLayout::BaselineSpan(const Paragraph::Lines& lines) const {
  return static_cast<float>(lines.lines.size() - 1) * _format.lineSpacing;
}

void TextLayout::Place(const Paragraph::Lines& lines, Fitting& fitting) const {
  const float size = fitting.size;
  // Both enumerations count from one side to the other in halves.
  const float across = static_cast<float>(_format.align) / 2;
  const float down = static_cast<float>(_format.level) / 2;
  const float spare = fitting.room.y - (BaselineSpan(lines) + kRoomyLine) * size;

  float baseline = fitting.room.y - spare * down - (kRoomyLine / 2 + kMiddle) * size;
  for (const Paragraph::Line& line : lines.lines) {
    float pen = (fitting.room.x - line.width * size) * across;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Paragraph::Item& item = _paragraph.Items()[i];
      if (item.kind != Paragraph::Kind::Blank) {
        fitting.items.push_back({&item, Vec2(pen, baseline) + item.glyph.offset * size});
      }
      pen += item.glyph.advance * size;
    }
    baseline -= _format.lineSpacing * size;
  }
}

}  // namespace cove
