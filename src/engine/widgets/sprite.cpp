/*
 * Builds the art for drawings and portraits on first request and hands out sprites that point into
 * two maps. A std::map keeps its elements in place as it grows, so earlier sprites stay valid;
 * removing an entry would leave them dangling.
 */
#include "engine/widgets/sprite.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/modelling/model.h"
#include "engine/widgets/widget_models.h"

namespace cove {
namespace {

/// From the front right, and a little from above.
constexpr Vec3 kPortraitView{20, 215, 0};
constexpr Vec2 kPortraitSize{160};

/// The value of an attribute of a drawing's root element, to read numbers from.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
  // Cuts the text down to the root's opening tag, so attributes of inner elements are not found.
  // Without such a tag the view becomes empty.
  svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
  svg = svg.substr(0, svg.find('>'));
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string opening = fmt::format(" {}=\"", name);
  const std::size_t start = svg.find(opening);
  return std::istringstream(start != std::string_view::npos ? std::string(svg.substr(start + opening.size())) : "");
}

}  // namespace

void Read(const Field& field, Insets& out) {
  if (field.IsTable() && field.ItemCount() == 4) {
    const auto sides = field.As<Vec4>();
    out = {sides.x, sides.y, sides.z, sides.w};
  } else {
    const auto pair = field.As<Vec2>();
    // The pair (10, 4) becomes 10 at left and right, 4 at top and bottom.
    out = {pair.x, pair.y, pair.x, pair.y};
  }
}

Sprite Sprite::Named(std::string_view name) { return SpriteLibrary::Current().DrawingNamed(name); }

void Read(const Field& field, Sprite& out) {
  if (field.Kind() == "portrait") {
    out = SpriteLibrary::Current().PortraitOf(field);
    return;
  }
  if (!field.IsText()) field.FailExpecting("a sprite's name or a portrait");
  out = Sprite::Named(field.Text());
  if (!out) field.Fail(fmt::format("there is no sprite \"{}\"", field.Text()));
}

Sprite SpriteLibrary::DrawingNamed(std::string_view name) {
  if (const auto known = _drawings.find(name); known != _drawings.end()) return Sprite(&known->second);
  const ContentFiles& files = Content::Current().Files();
  const auto file = files.find(fmt::format("sprites/{}.svg", name));
  // A miss is not remembered, so the next request searches the files again.
  if (file == files.end()) return {};

  const std::string_view svg = file->second;
  // Without a slash, rfind gives npos and adding one wraps to 0, which keeps the whole name.
  SpriteArt art{.name = std::string(name.substr(name.rfind('/') + 1)), .picture = {SvgSource{svg}}};
  RootAttribute(svg, "width") >> art.picture.size.x;
  RootAttribute(svg, "height") >> art.picture.size.y;
  // A missing attribute gives an empty stream, whose failed reads leave the defaults as they were.
  RootAttribute(svg, "data-border") >> art.border.left >> art.border.top >> art.border.right >> art.border.bottom;
  RootAttribute(svg, "data-sharpest") >> art.picture.sharpest;
  if (art.picture.size.x <= 0 || art.picture.size.y <= 0) {
    throw ContentError(file->first + ": the root element needs a width and a height");
  }
  return Sprite(&_drawings.emplace(name, std::move(art)).first->second);
}

Sprite SpriteLibrary::PortraitOf(const Field& field) {
  // The key is the table's address, not its contents, so two equal tables get separate entries.
  if (const auto known = _portraits.find(&field.AsTable()); known != _portraits.end()) return Sprite(&known->second);

  Fields fields(field);
  Portrait portrait{.view = FromEuler(kPortraitView)};
  if (const std::optional<Field> model = fields.Take("model")) {
    portrait.sitters = {{&model->As<const Model*>()->GetMesh(), Mat4(1)}};
  } else {
    portrait.sitters = SittersOf(fields.TakeRequired("template"));
    fields.Expect(!portrait.sitters.empty(), "this template shows no model");
  }
  fields("view", portrait.view);
  fields("zoom", portrait.zoom);
  fields("focus", portrait.focus);
  // The portrait is moved away here, so its own fields have to be read before this.
  SpriteArt art{.picture = {std::move(portrait), kPortraitSize}};
  fields("size", art.picture.size);
  fields("tint", art.tint);
  fields.Finish();
  return Sprite(&_portraits.emplace(&field.AsTable(), std::move(art)).first->second);
}

}  // namespace cove
