#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/draw/picture.h"
#include "platform/gl/studio.h"

namespace cove {

/// The one texture from which the overlay is drawn. A picture enters it when it is first shown, about as sharp as it
/// is shown.
class Atlas {
 public:
  /// The texture coordinates of a picture's bottom left and top right corners.
  struct Place {
    Vec2 from;
    Vec2 to;
  };

  explicit Atlas(Studio& studio);

  /// Null stands for plain white. Nothing when there is no room left. It may leave another framebuffer bound.
  std::optional<Place> Find(const Picture* picture, float density, const Texture& portraitTexture);
  /// Forgets every picture.
  void Clear();
  /// Clears it and doubles its size; false when it is as large as it gets.
  bool Grow();
  void Bind() const { BindTexture(TextureUnit::Picture, _texture); }

 private:
  struct Room {
    glm::ivec2 corner;
    glm::ivec2 size;
  };

  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  std::optional<Place> Put(const Bitmap& bitmap);

  Studio& _studio;
  int _side = 2048;
  GlTexture _texture;
  std::vector<Room> _freeRooms;
  Place _white{};
  /// By picture and step of sharpness.
  std::map<std::pair<const Picture*, int>, Place> _places;
};

}  // namespace cove
