#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace cove {

class TextLayout;

/// The icons that `<sprite=N>` stands for, counted from 0.
class IconSheet final : public Asset {
 public:
  static constexpr std::string_view kFolder = "data/icon_sheets/";

  /// Empty for a number that it lacks.
  Sprite At(int number) const { return number >= 0 && number < std::ssize(_icons) ? _icons[number] : Sprite(); }
  void Describe(Fields& fields) override { fields.Items(_icons); }

 private:
  std::vector<Sprite> _icons;
};

enum class TextAlign { Left, Center, Right };
enum class TextLevel { Top, Middle, Bottom };

/// How a text is fitted into its rectangle. Sizes are those of an em, in canvas units.
struct TextFormat {
  float size = 28;
  /// A text that must shrink further than this to fit is a fault.
  float minSize = 18;
  bool wrap = true;
  /// From one baseline to the next, in ems.
  float lineSpacing = 1.24F;
  TextAlign align = TextAlign::Center;
  TextLevel level = TextLevel::Middle;
};

/// Writes in its widget's rectangle, wrapping and then shrinking until it fits; a side of no length sets no limit.
/// Understands `<sprite=N>` and `<color=#rrggbb>...</color>`. Setting the text costs nothing until it is drawn.
class Text final : public Graphic {
 public:
  Text();
  ~Text() override;

  /// As it was set, tags included.
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  /// What is wrong with it in a rectangle of that size: missing keys, glyphs or icons, or too little room.
  std::vector<std::string> Faults(Vec2 room) const;
  /// The size of an em that it is shown at in its widget's rectangle, once it has shrunk to fit.
  float ShownSize() const;

  void Paint(Painter& painter) const override;
  Vec2 PreferredSize(float width) const override;
  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 private:
  TextLayout& CurrentLayout() const;
  Sprite Icon(int number) const;
  Vec2 Margin() const;

  std::string _text;
  TextFormat _format;
  /// In canvas units at the full size; it shrinks with the text.
  float _outline = 0;
  Color _outlineColor = Color::FromBytes(0x2b, 0x2d, 0x5c);
  /// How far the shadow lies from the text, with y up.
  Vec2 _shadow{0};
  /// The outline's unless given.
  std::optional<Color> _shadowColor;
  /// The sheet "default" unless given.
  const IconSheet* _icons = nullptr;
  mutable std::unique_ptr<TextLayout> _layout;
};

/// The faults of all the texts that are visible now, each with the path of its object.
std::vector<std::string> TextFaults();

}  // namespace cove
