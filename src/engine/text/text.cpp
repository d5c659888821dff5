/*
 * Draws a widget's text in layers and reports what keeps it from being shown properly. Painting,
 * measuring and checking all go through CurrentLayout, which makes one TextLayout when first asked
 * and keeps it until the text or the language changes. That layout remembers a single fitting, so
 * a reference to it holds only until another room is fitted or the layout is replaced. The
 * outline's margin is taken off the room before fitting and added again after measuring.
 */
#include "engine/text/text.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/scene/action_list.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/painter.h"

namespace cove {
namespace {

/// The side of an icon's square, in ems.
constexpr float kIconSize = 1.2F;
/// The last pixel of a distance field's reach is needed for the smooth edge.
constexpr float kWidestSwell = DistanceField::kReach - 1;

// The weights add up to 1, so white stays white and pure red becomes a grey of 0.3.
Color Greyed(Color color) {
  const float grey = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
  return {grey, grey, grey, color.a};
}

/// Paints every glyph once, in the colour that `colorOf` gives for it.
template <class ColorOf>
void PaintGlyphs(Painter& painter, const TextLayout::Fitting& fitting, Vec2 corner, float swell, ColorOf colorOf) {
  const float scale = fitting.size / GlyphImage::kPixelsPerEm;
  for (const auto& [item, pen] : fitting.items) {
    if (item->kind != Paragraph::Kind::Glyph) continue;
    const GlyphImage& image = item->font->Image(item->glyph.id);
    if (image.picture.size.x == 0) continue;
    // The origin is in ems but the picture is in its own pixels, so one is multiplied by the size
    // and the other by the scale.
    const Vec2 min = corner + pen + image.origin * fitting.size;
    painter.Quad(Box{min, min + image.picture.size * scale}, Brush{&image.picture, colorOf(*item), scale, swell});
  }
}

void PaintIcon(Painter& painter, Sprite icon, Vec2 pen, float size, float alpha) {
  const Vec2 center = pen + Vec2(Paragraph::kIconAdvance / 2, TextLayout::kMiddle) * size;
  const Vec2 native = icon.NativeSize();
  // The longer side fills the icon's square and the other keeps the proportion: at size 20, an
  // icon of 200 x 100 gives half as (12, 6), which is 24 x 12 units.
  const Vec2 half = native / std::max(native.x, native.y) * (kIconSize * size / 2);
  painter.Stretch({center - half, center + half}, icon, kWhite.WithAlpha(alpha));
}

}  // namespace

// Defined here because the header only declares TextLayout, and the unique_ptr needs the whole
// type to destroy it.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _layout.reset();
}

void Text::Paint(Painter& painter) const {
  if (_text.empty() || Alpha() <= 0) return;
  const TextLayout::Fitting& fitting = CurrentLayout().Fit(painter.Area().Size() - Margin());
  const Vec2 corner = painter.Area().min + Margin() / 2.0F;
  // From canvas units at the full size to ems, then to picture pixels. The quad's scale follows
  // the fitted size, so the outline shrinks with the letters.
  const float swell = std::min(_outline / _format.size * GlyphImage::kPixelsPerEm, kWidestSwell);

  const auto paintBehind = [&](Vec2 offset, Color color) {
    if (painter.Place().greyed) color = Greyed(color);
    // It goes sooner than the letters in a fade, or it would show through them and muddy their colour.
    color.a *= Alpha() * Alpha();
    PaintGlyphs(painter, fitting, corner + offset, swell, [color](const Paragraph::Item&) { return color; });
  };
  // A text of size 28 that is fitted at 21 has its shadow of (4, -4) moved by (3, -3). The shadow
  // swells as the outline does, so it matches the outlined shape.
  if (_shadow != Vec2(0)) paintBehind(_shadow * (fitting.size / _format.size), _shadowColor.value_or(_outlineColor));
  // The whole outline goes down before the first letter, or the outline of one letter would cover
  // its neighbour.
  if (_outline > 0) paintBehind(Vec2(0), _outlineColor);
  PaintGlyphs(painter, fitting, corner, 0, [this](const Paragraph::Item& item) {
    return item.color ? item.color->WithAlpha(item.color->a * Alpha()) : GetColor();
  });

  for (const auto& [item, pen] : fitting.items) {
    const Sprite icon = item->kind == Paragraph::Kind::Icon ? Icon(item->icon) : Sprite();
    if (icon) PaintIcon(painter, icon, corner + pen, fitting.size, Alpha());
  }
}

Vec2 Text::PreferredSize(float width) const { return CurrentLayout().Measure(width - Margin().x) + Margin(); }

std::vector<std::string> Text::Faults(Vec2 room) const {
  std::vector<std::string> faults;
  for (const std::string& key : TheLocalization().MissingKeys()) {
    if (_text.find(key) != std::string::npos) faults.push_back(fmt::format("missing key \"{}\"", key));
  }
  TextLayout& layout = CurrentLayout();
  if (const std::string missing = layout.Source().MissingCharacters(); !missing.empty()) {
    faults.push_back(fmt::format("missing glyphs \"{}\"", missing));
  }
  for (const Paragraph::Item& item : layout.Source().Items()) {
    if (item.kind == Paragraph::Kind::Icon && !Icon(item.icon)) {
      faults.push_back(fmt::format("missing icon {}", item.icon));
    }
  }
  if (!_text.empty() && !layout.Fit(room - Margin()).fits) {
    faults.push_back(fmt::format("\"{}\" is outside its box of {:.0f} x {:.0f}", _text, room.x, room.y));
  }
  return faults;
}

float Text::ShownSize() const { return CurrentLayout().Fit(PlacementOf(GetObject()).area.Size() - Margin()).size; }

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", _text);
  fields("size", _format.size);
  fields("minSize", _format.minSize);
  fields("wrap", _format.wrap);
  fields("lineSpacing", _format.lineSpacing);
  fields("align", _format.align);
  fields("level", _format.level);
  fields("outline", _outline);
  fields("outlineColor", _outlineColor);
  fields("shadow", _shadow);
  fields("shadowColor", _shadowColor);
  fields("icons", _icons);
  // Paint divides by the full size, and breaking lines divides the width by the size being tried.
  fields.Expect(_format.size > 0 && _format.minSize > 0, "a text's sizes must be above 0");
}

void Text::Offer(Operations& operations) {
  Graphic::Offer(operations);
  operations.With<std::string>("SetText", [this](const std::string& text) { SetText(text); });
}

TextLayout& Text::CurrentLayout() const {
  const std::string& language = TheLocalization().LanguageTag();
  // The paragraph is made for one language, so a new tag needs a new layout. References to the old
  // layout, its fitting and its items end here.
  if (!_layout || _layout->LanguageTag() != language) _layout = std::make_unique<TextLayout>(_text, _format, language);
  return *_layout;
}

Sprite Text::Icon(int number) const {
  const IconSheet* sheet = _icons != nullptr ? _icons : Content::Current().FindAsset<IconSheet>("default");
  return sheet != nullptr ? sheet->At(number) : Sprite();
}

// An outline of 3 takes 6 units of the width, and Paint moves the text 3 to the right so that both
// sides get half. The height is left alone.
Vec2 Text::Margin() const { return {2 * _outline, 0}; }

std::vector<std::string> TextFaults() {
  std::vector<std::string> faults;
  TheWorld().ForEachActive<Text>([&](const Text& text) {
    const Placement place = PlacementOf(text.GetObject());
    if (text.Alpha() * place.alpha <= 0) return;
    for (const std::string& fault : text.Faults(place.area.Size())) {
      faults.push_back(text.GetObject().Path() + ": " + fault);
    }
  });
  return faults;
}

}  // namespace cove
