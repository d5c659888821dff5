#include "platform/gl/atlas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <iterator>

#include "platform/gl/svg.h"

namespace cove {
namespace {

constexpr int kLargestSide = 4096;
constexpr float kLargestPicture = 1400;
/// Densities are rounded up to so many steps for each doubling, so that a widget that grows needs few pictures.
constexpr float kStepsPerDoubling = 2;
constexpr float kToleratedBlur = 1.06F;
constexpr float kLowestDensity = 0.125F;
/// A picture's outermost pixels are repeated around it, so that filtering never reaches a neighbour.
constexpr int kRim = 1;

GlTexture MakeSheet(int side) { return MakeTexture(TextureUnit::Picture, GL_RGBA8, glm::ivec2{side}, GL_LINEAR); }

/// Copies pieces of one sheet into another. It leaves another framebuffer bound.
class Copier {
 public:
  Copier(GLuint from, GLuint to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _from);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _to);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, to, 0);
  }

  void Copy(glm::ivec2 corner, glm::ivec2 size, glm::ivec2 into) const {
    const glm::ivec2 end = corner + size;
    const glm::ivec2 intoEnd = into + size;
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, into.x, into.y, intoEnd.x, intoEnd.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }

 private:
  GlFramebuffer _from;
  GlFramebuffer _to;
};

int SharpnessStep(const Picture& picture, float density) {
  if (std::holds_alternative<DistanceField>(picture.source)) return 0;
  float highest = kLargestPicture / std::max({picture.size.x, picture.size.y, 1.0F});
  if (picture.sharpest > 0) highest = std::min(highest, picture.sharpest);
  const float wanted = std::min(std::max(kLowestDensity, density / kToleratedBlur), highest);
  return static_cast<int>(std::ceil(std::log2(wanted) * kStepsPerDoubling));
}

glm::ivec2 SizeAt(const Picture& picture, int step) {
  const float scale = std::exp2(static_cast<float>(step) / kStepsPerDoubling);
  return glm::max(glm::round(picture.size * scale), Vec2{1});
}

Bitmap BitmapOf(const DistanceField& field) {
  Bitmap bitmap({std::max(field.width, 1), std::max(field.height, 1)});
  for (std::size_t i = 0; i < field.distances.size(); ++i) bitmap.bytes[4 * i + 3] = field.distances[i];
  return bitmap;
}

Bitmap WithRim(const Bitmap& bitmap) {
  Bitmap rimmed(bitmap.size + 2 * kRim);
  const int width = bitmap.size.x;
  for (int y = 0; y < rimmed.size.y; ++y) {
    const int from = std::clamp(y - kRim, 0, bitmap.size.y - 1);
    std::copy_n(bitmap.At(0, from), 4 * width, rimmed.At(kRim, y));
    for (int x = 0; x < kRim; ++x) {
      std::copy_n(bitmap.At(0, from), 4, rimmed.At(x, y));
      std::copy_n(bitmap.At(width - 1, from), 4, rimmed.At(kRim + width + x, y));
    }
  }
  return rimmed;
}

}  // namespace

Atlas::Atlas(Studio& studio) : _studio(studio), _texture(MakeSheet(_side)), _spare(MakeSheet(_side)) { Clear(); }

std::optional<Atlas::Place> Atlas::Find(const Picture* picture, float density, const Texture& portraitTexture,
                                        std::vector<Wanted>* later) {
  if (picture == nullptr) return _white;
  const int step = SharpnessStep(*picture, density);
  for (const int goodEnough : {step, step + 1}) {
    if (const auto found = _places.find({picture, goodEnough}); found != _places.end()) {
      found->second.shownIn = _frame;
      return found->second.place;
    }
  }
  // Until the first drawing from SVG or portrait, each is put in at once; from then on all wait for it, so that they
  // go in in the same order as when each is drawn in turn.
  const bool isSlow = !std::holds_alternative<DistanceField>(picture->source);
  if (later != nullptr && (isSlow || !later->empty())) {
    // One that is wanted sharper than one already wanted will do, as it would in turn.
    const auto isAsked = [&](int sharpness) {
      return std::ranges::find(*later, Wanted{picture, sharpness}) != later->end();
    };
    if (!isAsked(step) && !isAsked(step + 1)) later->push_back({picture, step});
    return std::nullopt;
  }
  Bitmap bitmap = Draw(*picture, step, portraitTexture);
  if (const std::optional<Place> place = Put({picture, step}, bitmap)) return place;
  // Where the atlas is full, it waits for `PutDrawn` too, which makes room once all that is shown has been found.
  if (later != nullptr) {
    later->push_back({picture, step});
    _unplaced.insert_or_assign({picture, step}, std::move(bitmap));
  }
  return std::nullopt;
}

void Atlas::StartDrawing(const std::vector<Wanted>& wanted, const Texture& portraitTexture) {
  _drawing = wanted;
  _portraitTexture = &portraitTexture;
  _drawn.assign(wanted.size(), std::nullopt);
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (const auto unplaced = _unplaced.find({wanted[i].picture, wanted[i].step}); unplaced != _unplaced.end()) {
      _drawn[i] = std::move(unplaced->second);
    }
  }
  _unplaced.clear();
  _crew.Start(wanted.size(), [this](std::size_t i) {
    const auto [picture, step] = _drawing[i];
    if (const auto* svg = std::get_if<SvgSource>(&picture->source); svg != nullptr && !_drawn[i]) {
      _drawn[i] = WithRim(DrawSvg(svg->text, SizeAt(*picture, step)));
    }
  });
  // Meanwhile the portraits, which need this thread's context, are sent to the driver.
  std::vector<Studio::Sitting> sittings;
  _sitting.clear();
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const auto [picture, step] = wanted[i];
    if (const auto* portrait = std::get_if<Portrait>(&picture->source); portrait != nullptr && !_drawn[i]) {
      sittings.push_back({portrait, SizeAt(*picture, step)});
      _sitting.push_back(i);
    }
  }
  _sitting.resize(sittings.empty() ? 0 : _studio.Begin(sittings, portraitTexture));
}

void Atlas::PutDrawn() {
  _crew.Finish();
  if (!_sitting.empty()) {
    std::vector<Bitmap> painted = _studio.Collect();
    for (std::size_t k = 0; k < _sitting.size(); ++k) _drawn[_sitting[k]] = WithRim(painted[k]);
    _sitting.clear();
  }
  bool isKeptOnly = false;
  for (std::size_t i = 0; i < _drawing.size(); ++i) {
    const auto [picture, step] = _drawing[i];
    // Those not drawn yet are a few portraits that did not fit beside the others, and the glyphs.
    const Bitmap bitmap = _drawn[i] ? std::move(*_drawn[i]) : Draw(*picture, step, *_portraitTexture);
    // What the frame shows has been found or put by now, so room is made for the rest at once, rather than drawing
    // them again once room is made.
    if (!Put(_drawing[i], bitmap) && !std::exchange(isKeptOnly, true)) {
      KeepOnlyShown();
      Put(_drawing[i], bitmap);
    }
  }
  _drawing.clear();
  _drawn.clear();
}

void Atlas::Clear() {
  _freeRooms = {{glm::ivec2{0}, glm::ivec2{_side}}};
  _places.clear();
  _unplaced.clear();
  Bitmap white({1, 1});
  std::ranges::fill(white.bytes, UINT8_MAX);
  const std::optional<Kept> kept = Put(WithRim(white));
  _white = kept ? kept->place : Place{};
}

void Atlas::KeepOnlyShown() {
  if (_spareSide != _side) {
    _spare = MakeSheet(_side);
    _spareSide = _side;
  }
  std::vector<std::pair<Key, Kept>> shown;
  std::ranges::copy_if(_places, std::back_inserter(shown),
                       [this](const auto& entry) { return entry.second.shownIn == _frame; });
  // The largest first, which leaves the fewest gaps.
  std::ranges::stable_sort(shown, std::greater{}, [](const std::pair<Key, Kept>& entry) {
    return entry.second.room.size.x * entry.second.room.size.y;
  });
  // The copies are made from the old texture's name, into the new one, which is cleared and then given them.
  const Copier copier(_texture, _spare);
  std::swap(_texture, _spare);
  Clear();
  for (const auto& [key, kept] : shown) {
    // One that does not fit in this order is forgotten, and drawn again.
    const std::optional<glm::ivec2> corner = Reserve(kept.room.size);
    if (!corner) continue;
    copier.Copy(kept.room.corner, kept.room.size, *corner);
    _places[key] = KeptAt(*corner, kept.room.size);
    _places[key].shownIn = _frame;
  }
}

bool Atlas::Grow() {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (2 * _side > std::min(largest, kLargestSide)) return false;
  _side *= 2;
  _texture = MakeSheet(_side);
  Clear();
  return true;
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  const auto fits = [size](const Room& room) { return size.x <= room.size.x && size.y <= room.size.y; };
  const auto best = std::ranges::min_element(
      _freeRooms, {}, [&](const Room& room) { return fits(room) ? room.size.x * room.size.y : INT_MAX; });
  if (!fits(*best)) return std::nullopt;

  // What is left is cut in two, so that the larger piece is as large as it can be.
  const auto [corner, whole] = *best;
  const glm::ivec2 left = whole - size;
  const bool isWide = left.x > left.y;
  *best = {corner + glm::ivec2{size.x, 0}, {left.x, isWide ? whole.y : size.y}};
  _freeRooms.push_back({corner + glm::ivec2{0, size.y}, {isWide ? size.x : whole.x, left.y}});
  return corner;
}

Bitmap Atlas::Draw(const Picture& picture, int step, const Texture& portraitTexture) {
  if (const auto* svg = std::get_if<SvgSource>(&picture.source)) {
    return WithRim(DrawSvg(svg->text, SizeAt(picture, step)));
  }
  if (const auto* portrait = std::get_if<Portrait>(&picture.source)) {
    return WithRim(_studio.Paint(*portrait, SizeAt(picture, step), portraitTexture));
  }
  return WithRim(BitmapOf(std::get<DistanceField>(picture.source)));
}

std::optional<Atlas::Place> Atlas::Put(const Wanted& wanted, const Bitmap& rimmed) {
  const std::optional<Kept> kept = Put(rimmed);
  if (!kept) return std::nullopt;
  Kept& placed = _places[{wanted.picture, wanted.step}] = *kept;
  placed.shownIn = _frame;
  return placed.place;
}

std::optional<Atlas::Kept> Atlas::Put(const Bitmap& rimmed) {
  const std::optional<glm::ivec2> corner = Reserve(rimmed.size);
  if (!corner) return std::nullopt;
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, rimmed.size.x, rimmed.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  rimmed.bytes.data());
  return KeptAt(*corner, rimmed.size);
}

Atlas::Kept Atlas::KeptAt(glm::ivec2 corner, glm::ivec2 size) const {
  const Vec2 topLeft = Vec2{corner + kRim} / static_cast<float>(_side);
  const Vec2 bottomRight = Vec2{corner + size - kRim} / static_cast<float>(_side);
  return {{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, {corner, size}};
}

}  // namespace cove
