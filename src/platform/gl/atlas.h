#pragma once

#include <cstdint>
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

  /// Begins what `KeepOnlyShown` counts as shown.
  void BeginFrame() { ++_frame; }
  /// Null stands for plain white. Nothing when there is no room left. It may leave another framebuffer bound.
  /// Where `later` is given, a drawing from SVG or a portrait that is not in the atlas yet goes there instead, with
  /// nothing returned, to be drawn by `StartDrawing`, and so does every picture not in the atlas after it, and one
  /// drawn for which there is no room.
  std::optional<Place> Find(const Picture* picture, float density, const Texture& portraitTexture,
                            std::vector<Wanted>* later = nullptr);
  /// Begins to draw those pictures: those from SVG, which take up to tens of ms each, on several threads, and the
  /// portraits sent to the driver, which paints them while this thread sends it other work. Nothing else may be asked
  /// of the atlas until `PutDrawn`. It may leave another framebuffer bound.
  void StartDrawing(const std::vector<Wanted>& wanted, const Texture& portraitTexture);
  /// Waits for what `StartDrawing` began, and puts it in, in that order. Where one does not fit, it keeps only what is
  /// shown first (`KeepOnlyShown`).
  void PutDrawn();
  /// Forgets every picture.
  void Clear();
  /// Forgets every picture not found or put since `BeginFrame`, and moves those that are into room of their own in a
  /// second texture, which takes the first's place, so that the pictures shown long ago make room without any being
  /// drawn again.
  void KeepOnlyShown();
  /// Clears it and doubles its size; false when it is as large as it gets.
  bool Grow();
  void Bind() const { BindTexture(TextureUnit::Picture, _texture); }

 private:
  struct Room {
    glm::ivec2 corner;
    glm::ivec2 size;
  };
  using Key = std::pair<const Picture*, int>;
  struct Kept {
    Place place;
    /// Its rim included.
    Room room;
    /// The last frame that found or put it.
    std::uint64_t shownIn = 0;
  };

  static constexpr unsigned kHelpers = 3;

  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  /// With its rim. Those from SVG may be drawn on any thread, the others on the one with the context alone.
  Bitmap Draw(const Picture& picture, int step, const Texture& portraitTexture);
  /// Those drawn, which have their rims.
  std::optional<Place> Put(const Wanted& wanted, const Bitmap& rimmed);
  std::optional<Kept> Put(const Bitmap& rimmed);
  Kept KeptAt(glm::ivec2 corner, glm::ivec2 size) const;

  Studio& _studio;
  WorkCrew _crew{kHelpers};
  int _side = 2048;
  GlTexture _texture;
  /// Made ahead, as a software driver takes some 12 ms to make one of 2048 x 2048.
  GlTexture _spare;
  int _spareSide = _side;
  std::vector<Room> _freeRooms;
  Place _white{};
  /// By picture and step of sharpness.
  std::map<Key, Kept> _places;
  std::uint64_t _frame = 0;
  /// Drawn by `Find` when the atlas had no room, for `StartDrawing`.
  std::map<Key, Bitmap> _unplaced;
  /// Between `StartDrawing` and `PutDrawn`: what is drawn, those from SVG as they are done, and which of them are the
  /// portraits that the studio was sent.
  std::vector<Wanted> _drawing;
  std::vector<std::optional<Bitmap>> _drawn;
  std::vector<std::size_t> _sitting;
  const Texture* _portraitTexture = nullptr;
};

}  // namespace cove
