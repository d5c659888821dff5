/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType as distance fields. `Shape` yields
 * glyph ids, and `Image` turns an id into a picture kept in `_images`. The first `Image` call also
 * starts a thread that draws Latin glyphs with a FreeType library of its own and leaves them in
 * `_arrived` under a mutex, from where the calling side takes them. That thread touches neither
 * `_images` nor `_handles`, so these have no lock, and calls to `Shape` or `Image` on one font
 * must not overlap.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/core/thread_priority.h"
#include "engine/text/distance_field.h"

namespace cove {
namespace {

constexpr int kOversampling = 3;
// 56 times 3: outlines are drawn at 168 pixels to the em, and the field comes out at 56.
constexpr float kFinePixelsPerEm = GlyphImage::kPixelsPerEm * kOversampling;
/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;
constexpr int kUnitsPerFieldPixel = kSubpixels * kOversampling;

template <class T, auto Release>
using Held = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// Drawn ahead: the printable characters of ASCII and Latin-1, and the rest of the letters of the Latin alphabets.
constexpr std::pair<char32_t, char32_t> kDrawnAhead[] = {{0x21, 0x7E}, {0xA1, 0xFF}, {0x100, 0x17F}};

}  // namespace

struct Font::Handles {
  Held<hb_font_t, hb_font_destroy> shaper;
  Held<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  float emsPerUnit = 0;
};

struct Font::Outlines {
  /// Opened for the first glyph that is drawn. The library closes its face.
  Held<FT_LibraryRec_, FT_Done_FreeType> library;
  FT_Face face = nullptr;
};

Font::Font(std::string file, int faceIndex, float thickening)
    : _file(std::move(file)),
      _faceIndex(faceIndex),
      _thickening(thickening),
      _handles(std::make_unique<Handles>()),
      _outlines(std::make_unique<Outlines>()) {
  // The shaper keeps its own reference to the face, and the face to the file's data, so both local
  // holders may let go here.
  const Held<hb_blob_t, hb_blob_destroy> mapped(hb_blob_create_from_file(_file.c_str()));
  const Held<hb_face_t, hb_face_destroy> face(hb_face_create(mapped.get(), faceIndex));
  _handles->shaper.reset(hb_font_create(face.get()));
  _handles->emsPerUnit = 1 / static_cast<float>(hb_face_get_upem(face.get()));
}

// Needs `Handles` and `Outlines` to be complete. The thread is stopped and joined first; it looks
// for the stop before each glyph, so at most one drawing is waited for.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text, std::size_t begin, std::size_t end) const {
  hb_buffer_t* buffer = _handles->buffer.get();
  hb_buffer_clear_contents(buffer);
  // The whole text is passed as context, and clusters come back as offsets into it: for the range
  // from 6 to 9 the first is 6, not 0.
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  // Fills in only what is unset, here the script. Clearing the buffer also clears direction and
  // language, hence both are set on each call.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(_handles->shaper.get(), buffer, nullptr, 0);

  const std::size_t count = hb_buffer_get_length(buffer);
  const std::span infos(hb_buffer_get_glyph_infos(buffer, nullptr), count);
  const std::span places(hb_buffer_get_glyph_positions(buffer, nullptr), count);
  std::vector<ShapedGlyph> glyphs(count);
  for (std::size_t i = 0; i < count; ++i) {
    const float advance = static_cast<float>(places[i].x_advance) * _handles->emsPerUnit;
    // A thickened letter needs more room; the marks that sit on it move back by as much.
    glyphs[i] = {.id = infos[i].codepoint,
                 .cluster = infos[i].cluster,
                 .advance = advance > 0 ? advance + _thickening : 0,
                 .offset = Vec2(places[i].x_offset, places[i].y_offset) * _handles->emsPerUnit -
                           Vec2(advance > 0 ? 0 : _thickening, 0)};
  }
  return glyphs;
}

// The reference stays valid as long as the font: no entry is removed or replaced, and the map does
// not move its elements as it grows.
const GlyphImage& Font::Image(std::uint32_t glyph) {
  if (!std::exchange(_hasStartedAhead, true)) StartDrawingAhead();
  if (_hasArrived.load(std::memory_order_acquire)) TakeArrived();
  const auto found = _images.find(glyph);
  return found != _images.end() ? found->second : _images.emplace(glyph, Draw(*_outlines, glyph)).first->second;
}

void Font::WaitForGlyphsAhead() {
  if (_ahead.joinable()) _ahead.join();
  TakeArrived();
}

void Font::StartDrawingAhead() {
  std::vector<std::uint32_t> glyphs;
  for (const auto& [first, last] : kDrawnAhead) {
    for (char32_t character = first; character <= last; ++character) {
      if (hb_codepoint_t glyph = 0; hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph) != 0) {
        glyphs.push_back(glyph);
      }
    }
  }
  _ahead = std::jthread([this, glyphs = std::move(glyphs)](const std::stop_token& stop) {
    YieldToTheFrames();
    Outlines outlines;
    for (const std::uint32_t glyph : glyphs) {
      if (stop.stop_requested()) return;
      GlyphImage image = Draw(outlines, glyph);
      // Locked only after the drawing, so that `TakeArrived` does not wait for a glyph to be
      // drawn. The flag rises under the same lock, or a clearing could hide a glyph just added.
      const std::scoped_lock lock(_arrivedMutex);
      _arrived.emplace_back(glyph, std::move(image));
      _hasArrived.store(true, std::memory_order_release);
    }
  });
}

void Font::TakeArrived() {
  const std::scoped_lock lock(_arrivedMutex);
  // A glyph drawn on both sides keeps the image already in the map, which callers may hold by
  // reference.
  for (auto& [glyph, image] : _arrived) _images.try_emplace(glyph, std::move(image));
  _arrived.clear();
  _hasArrived.store(false, std::memory_order_relaxed);
}

GlyphImage Font::Draw(Outlines& outlines, std::uint32_t glyph) const {
  FT_Face& face = outlines.face;
  if (FT_Library library = nullptr; !outlines.library && FT_Init_FreeType(&library) == 0) {
    outlines.library.reset(library);
    if (FT_New_Face(library, _file.c_str(), _faceIndex, &face) == 0) FT_Set_Pixel_Sizes(face, 0, kFinePixelsPerEm);
  }
  // A glyph that cannot be loaded gives the same empty image as a blank.
  if (face == nullptr || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline& outline = face->glyph->outline;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || outline.n_points == 0) return {};

  // For 0.008 ems this is 0.008 * 168 * 64, rounded to 86 units. Emboldening by 172 adds 86 on
  // each side but leaves the left and bottom edges in place. Moving by -43 and -86 then centres
  // the glyph in the advance that `Shape` widened by 86, and lets it grow evenly up and down.
  const FT_Pos thickening = std::lround(_thickening * kFinePixelsPerEm * kSubpixels);
  FT_Outline_Embolden(&outline, 2 * thickening);
  FT_Outline_Translate(&outline, -thickening / 2, -thickening);

  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  // Rounded outwards to whole field pixels of 192 units: a right edge at 5000 units is at 26.04
  // pixels and becomes 27, before the reach is added.
  const Vec2 low = glm::floor(Vec2(box.xMin, box.yMin) / float{kUnitsPerFieldPixel}) - DistanceField::kReach;
  const Vec2 high = glm::ceil(Vec2(box.xMax, box.yMax) / float{kUnitsPerFieldPixel}) + DistanceField::kReach;
  const glm::ivec2 shift = glm::ivec2(-low) * kUnitsPerFieldPixel;
  FT_Outline_Translate(&outline, shift.x, shift.y);

  const glm::ivec2 size = glm::ivec2(high - low) * kOversampling;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
  const FT_Bitmap bitmap{.rows = static_cast<unsigned>(size.y),
                         .width = static_cast<unsigned>(size.x),
                         .pitch = size.x,
                         .buffer = coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  FT_Outline_Get_Bitmap(outlines.library.get(), &outline, &bitmap);
  return {.picture = {MakeDistanceField(coverage, size.x, size.y, kOversampling), high - low},
          .origin = low / GlyphImage::kPixelsPerEm};
}

}  // namespace cove
