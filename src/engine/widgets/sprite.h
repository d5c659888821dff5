#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/fields.h"
#include "engine/core/service.h"
#include "engine/draw/picture.h"

namespace cove {

/// Distances inwards from the four sides. In content: one number, `{ sides, ends }` or `{ left, top, right, bottom }`.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};
void Read(const Field& field, Insets& out);

struct SpriteArt {
  std::string name;
  Picture picture;
  Insets border;
  Color tint;
};

/// A picture for widgets; cheap to copy, and good for as long as the engine lives.
///
/// A field is given the name of a drawing below `sprites/` ("icons/money"), or a `portrait { ... }` of a model or a
/// template. A drawing's root element gives its natural size as `width` and `height`, and may give a nine-slice border
/// as `data-border="left top right bottom"`. A soft one, which looks the same stretched, may give the largest scale of
/// that size worth drawing it at as `data-sharpest`; a glow that covers the screen is then drawn small and stretched.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(const SpriteArt* art) : _art(art) {}
  /// Empty when `sprites/` has none of that name.
  static Sprite Named(std::string_view name);

  explicit operator bool() const { return _art != nullptr; }
  /// The file's name, without its folders and ending.
  std::string_view Name() const { return _art != nullptr ? _art->name : std::string_view(); }
  const Picture* GetPicture() const { return _art != nullptr ? &_art->picture : nullptr; }
  /// In canvas units.
  Vec2 NativeSize() const { return _art != nullptr ? _art->picture.size : Vec2(0); }
  Insets Border() const { return _art != nullptr ? _art->border : Insets{}; }
  Color Tint() const { return _art != nullptr ? _art->tint : kWhite; }
  friend bool operator==(Sprite, Sprite) = default;

 private:
  const SpriteArt* _art = nullptr;
};
void Read(const Field& field, Sprite& out);

/// Keeps what has been asked for at one address.
class SpriteLibrary : public Service<SpriteLibrary> {
 public:
  /// Empty when there is no such file; throws `ContentError` for one without a size.
  Sprite DrawingNamed(std::string_view name);
  Sprite PortraitOf(const Field& field);

 private:
  std::map<std::string, SpriteArt, std::less<>> _drawings;
  std::map<const Table*, SpriteArt> _portraits;
};

}  // namespace cove
