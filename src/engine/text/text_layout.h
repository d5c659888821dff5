#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/paragraph.h"
#include "engine/text/text.h"

namespace cove {

/// One text in one format. It remembers how it was last measured and how it was last fitted.
class TextLayout {
 public:
  struct Placed {
    const Paragraph::Item* item;
    /// On the baseline, from the bottom left corner of the room.
    Vec2 pen;
  };

  struct Fitting {
    Vec2 room{0};
    float size = 0;
    /// It is no smaller than the format allows, and no word is cut.
    bool fits = true;
    std::vector<Placed> items;
  };

  /// From the baseline to the middle of a capital letter, in ems.
  static constexpr float kMiddle = 0.365F;

  TextLayout(std::string_view text, const TextFormat& format, std::string languageTag);

  const Paragraph& Source() const { return _paragraph; }
  const std::string& LanguageTag() const { return _languageTag; }
  /// The room it takes at its full size, given at most that width.
  Vec2 Measure(float width);
  const Fitting& Fit(Vec2 room);

 private:
  Paragraph::Lines BreakAt(float size, float width) const;
  float BaselineSpan(const Paragraph::Lines& lines) const;
  void Place(const Paragraph::Lines& lines, Fitting& fitting) const;

  std::string _languageTag;
  Paragraph _paragraph;
  TextFormat _format;
  Vec2 _unbroken{0};
  float _measuredWidth = -1;
  Vec2 _measured{0};
  std::optional<Fitting> _fitting;
};

}  // namespace cove
