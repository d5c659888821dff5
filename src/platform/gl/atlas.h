#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/work_crew.h"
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

  /// A picture that `Find` left to be drawn later, at a step of sharpness.
  struct Wanted {
    friend bool operator==(const Wanted&, const Wanted&) = default;

    const Picture* picture;
    int step;
  };

  explicit Atlas(Studio& studio);

  /// Null stands for plain white. Nothing when there is no room left. It may leave another framebuffer bound.
  /// Where `later` is given, a drawing from SVG that is not in the atlas yet goes there instead, with nothing returned,
  /// to be drawn by `DrawTogether`, and so does every picture not in the atlas after it.
  std::optional<Place> Find(const Picture* picture, float density, const Texture& portraitTexture,
                            std::vector<Wanted>* later = nullptr);
  /// Puts those pictures in, in that order. Those from SVG, which take up to tens of ms each, are drawn first, at
  /// once, on several threads.
  void DrawTogether(const std::vector<Wanted>& wanted, const Texture& portraitTexture);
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

  static constexpr unsigned kHelpers = 3;

  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  /// Those from SVG may be drawn on any thread, the others on the one with the context alone.
  Bitmap Draw(const Picture& picture, int step, const Texture& portraitTexture);
  std::optional<Place> Put(const Wanted& wanted, const Bitmap& bitmap);
  std::optional<Place> Put(const Bitmap& bitmap);

  Studio& _studio;
  WorkCrew _crew{kHelpers};
  int _side = 2048;
  GlTexture _texture;
  std::vector<Room> _freeRooms;
  Place _white{};
  /// By picture and step of sharpness.
  std::map<std::pair<const Picture*, int>, Place> _places;
};

}  // namespace cove
