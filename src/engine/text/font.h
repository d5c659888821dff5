#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/draw/picture.h"

namespace cove {

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
  /// 0 where the font has none.
  std::uint32_t id = 0;
  /// Where its characters begin in the text.
  std::size_t cluster = 0;
  float advance = 0;
  Vec2 offset{0};
};

struct GlyphImage {
  static constexpr float kPixelsPerEm = 56;

  /// Of no size for a blank.
  Picture picture;
  /// From the pen on the baseline to the picture's bottom left corner, in ems.
  Vec2 origin{0};
};

/// One face of a font file.
class Font {
 public:
  /// `thickening` widens every stroke on each side, in ems, to match a heavier font.
  Font(std::string file, int faceIndex, float thickening);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Has(char32_t character) const;
  /// The glyphs for the bytes from `begin` to `end` of `text`.
  std::vector<ShapedGlyph> Shape(std::string_view text, std::size_t begin, std::size_t end) const;
  /// Drawn on the first request and kept. The first request also has the letters, digits and signs of the Latin
  /// alphabets drawn ahead, on a thread that yields to the frames, since drawing one takes a large share of a frame:
  /// a number that gains a digit never seen before would stall the frame that shows it.
  const GlyphImage& Image(std::uint32_t glyph);
  /// Until the glyphs drawn ahead are done.
  void WaitForGlyphsAhead();

 private:
  struct Handles;
  /// A FreeType library of its own, which one thread at a time may use.
  struct Outlines;

  GlyphImage Draw(Outlines& outlines, std::uint32_t glyph) const;
  void StartDrawingAhead();
  /// Takes in what has been drawn ahead so far.
  void TakeArrived();

  std::string _file;
  int _faceIndex;
  float _thickening;
  std::unique_ptr<Handles> _handles;
  std::unique_ptr<Outlines> _outlines;
  std::unordered_map<std::uint32_t, GlyphImage> _images;
  std::mutex _arrivedMutex;
  std::vector<std::pair<std::uint32_t, GlyphImage>> _arrived;
  std::atomic<bool> _hasArrived = false;
  /// Once, at the first request: the thread is joined by a wait, and is not to start again after it.
  bool _hasStartedAhead = false;
  /// Last, so that it stops before the rest goes.
  std::jthread _ahead;
};

}  // namespace cove
