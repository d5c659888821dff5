/*
 * Checks the way from a string to pixels: markup is taken out, paragraphs are broken into lines
 * and fitted to a box, fonts are chosen by character and language, and glyphs are drawn as
 * distance fields. Most tests start the engine first because they need its fonts; the markup and
 * distance field tests work on plain data. The last test computes its expected field anew by a
 * slow search through the whole outline.
 */
#include "engine/text/text.h"

#include "engine/text/distance_field.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Writing : public EngineTest {
 protected:
  /// The lines into which `text` falls when they are a little wider than `ruler`.
  static std::vector<std::string> Lines(std::string_view text, std::string_view ruler) {
    const Paragraph paragraph(text, "en");
    // Widths are given as sample text, so the tests do not depend on the measures of a font. The
    // small extra keeps rounding from pushing out a line exactly as wide as the ruler.
    const float width = Paragraph(ruler, "en").Break(Paragraph::kUnlimited).width + 0.05F;
    // A line is a range of items, while a glyph knows the byte at which its cluster starts. The
    // end of the last line is one past the last item and stands for the end of the text.
    const auto offset = [&](std::size_t item) {
      return item < paragraph.Items().size() ? paragraph.Items()[item].glyph.cluster : text.size();
    };
    std::vector<std::string> lines;
    for (const auto& line : paragraph.Break(width).lines) {
      lines.emplace_back(text.substr(offset(line.begin), offset(line.end) - offset(line.begin)));
    }
    return lines;
  }
};

TEST(Markup, TakesOutKnownTagsOnly) {
  const Markup markup("1<2 <color=#ff0000>a<color=#00ff00>b</color><sprite=3></color>c<b>");
  // The sprite leaves one placeholder character, U+FFFC. The lone < and the unknown tag b stay as
  // text.
  EXPECT_EQ(markup.plain, "1<2 ab\uFFFCc<b>");
  // Positions are bytes in the plain text: a is 4, b is 5, and the placeholder takes 6 to 8, so c
  // is 9. Closing the inner colour at 6 brings back the outer one.
  EXPECT_EQ(markup.SpanAt(5).color, Color::Parse("00ff00"));
  EXPECT_EQ(markup.SpanAt(6).color, Color::Parse("ff0000"));
  EXPECT_EQ(markup.SpanAt(6).icon, 3);
  EXPECT_EQ(markup.SpanAt(9).color, std::nullopt);
}

TEST_F(Writing, LinesBreakWhereEachScriptAllows) {
  Start();
  // The ruler has room for part of big, but the line goes back to the last space, which belongs to
  // neither line.
  EXPECT_THAT(Lines("ride the big wheel\nnow", "ride the bi"), ElementsAre("ride the", "big wheel", "now"));
  // Thai is written without spaces, so the break has to be found between words.
  EXPECT_THAT(Lines("สวัสดีประเทศไทย", "สวัสดีประเท"), ElementsAre("สวัสดี", "ประเทศไทย"));
  // Four characters would fit, but the full stop may not begin a line and takes the character
  // before it along.
  EXPECT_THAT(Lines("欢迎光临。你好", "欢迎光临"), ElementsAre("欢迎光", "临。你好"));
  // Six characters would fit, yet the break comes after the particle, which keeps the phrase
  // whole.
  EXPECT_THAT(Lines("恐竜がパークを歩く", "恐竜がパーク"), ElementsAre("恐竜が", "パークを歩く"));
  // A word too long for the line has no good place to break and is cut wherever the room ends.
  EXPECT_THAT(Lines("ooooo", "oo"), ElementsAre("oo", "oo", "o"));
}

TEST_F(Writing, WrapsBeforeItShrinksAndKeepsItsSizeInTheRoomItAskedFor) {
  Start();
  TextLayout layout("Grow the car park", {.size = 30, .minSize = 20}, "en");
  const Vec2 line = layout.Measure(kUnbounded);
  const Vec2 wrapped = layout.Measure(line.x * 0.8F);
  // At 0.8 of its width the text needs a second line, so it is nearly twice as high or more.
  EXPECT_GT(wrapped.y, 1.9F * line.y);
  EXPECT_EQ(layout.Fit(line).size, 30);
  EXPECT_EQ(layout.Fit(wrapped).size, 30);
  // One line high and 0.8 wide leaves no room to wrap, so the size shrinks to about 0.8 * 30 = 24.
  EXPECT_NEAR(layout.Fit(line * Vec2(0.8F, 1)).size, 23.5, 0.5);
  EXPECT_TRUE(layout.Fit(line * Vec2(0.8F, 1)).fits);
  // Half the room would need a size of about 15, below the smallest allowed, 20.
  EXPECT_FALSE(layout.Fit(line * 0.5F).fits);
}

TEST_F(Writing, ReportsWhatAReaderWouldMiss) {
  Start(R"(object "Label" { Text {} })");
  auto& label = Named<Text>("Label");
  const auto faultsOf = [&label](const char* text) {
    label.SetText(text);
    return label.Faults({300, 40});
  };
  for (const char* text : {"Żółć ñ ß × € …", "Đánh thức", "Будим «ёж»", "正在唤醒恐龙！", "起こして", "ให้ตื่น", "★"}) {
    EXPECT_THAT(faultsOf(text), IsEmpty()) << text;
  }
  // A private use code point, to which Unicode gives no character, stands for one that the fonts
  // lack.
  EXPECT_THAT(faultsOf("a\U0010FFFD"), ElementsAre("missing glyphs \"\U0010FFFD\""));
  EXPECT_THAT(faultsOf("<sprite=99>"), ElementsAre("missing icon 99"));
  EXPECT_THAT(faultsOf("Donaudampfschifffahrtsgesellschaftskapitän"), ElementsAre(HasSubstr("outside its box")));
}

TEST_F(Writing, ChineseDoesNotBorrowJapaneseShapes) {
  Start();
  Fonts& fonts = Fonts::Current();
  // Chinese and Japanese share one code point for this character but draw it differently, so the
  // language has to decide the font. It must be the font of the other Chinese characters, or a
  // line would mix two styles.
  EXPECT_EQ(fonts.For(U'骨', "zh-Hans"), fonts.For(U'龙', "zh-Hans"));
  EXPECT_NE(fonts.For(U'骨', "zh-Hans"), fonts.For(U'骨', "ja"));
  EXPECT_EQ(fonts.For(U'7', "zh-Hans"), fonts.For(U'7', "en"));
}

TEST_F(Writing, GlyphDistanceRisesEvenlyIntoTheStroke) {
  Start();
  Font& font = *Fonts::Current().For('I', "en");
  const auto& field = std::get<DistanceField>(font.Image(font.Shape("I", 0, 1).front().id).picture.source);
  // The middle row crosses the upright stroke of the letter, away from its ends, so the distance
  // changes along x alone.
  const auto row = std::span(field.distances).subspan(static_cast<std::size_t>(field.height / 2) * field.width);
  EXPECT_LT(row[0], 16);
  // The outline lies at 128 and kReach pixels span the values from there to the end of the range,
  // so one pixel nearer to the stroke adds 128 / kReach. The 3 allows for rounding.
  for (int x = 2; x <= 11; ++x) EXPECT_NEAR(row[x] - row[x - 1], 128 / DistanceField::kReach, 3) << x;
}

TEST_F(Writing, GlyphsDrawnAheadAreThoseDrawnWhenAskedForAndStayWhereTheyAre) {
  Start();
  Font& font = *Fonts::Current().For('I', "en");
  const auto glyphOf = [](Font& of, std::string_view character) {
    return of.Shape(character, 0, character.size()).front().id;
  };
  // The first request sets the rest going.
  const GlyphImage& asked = font.Image(glyphOf(font, "I"));
  font.WaitForGlyphsAhead();
  EXPECT_EQ(&font.Image(glyphOf(font, "I")), &asked);

  // A separate set of fonts, so that the comparison is between two drawings and not between an
  // image and itself.
  Fonts others;
  Font& ahead = *others.For('I', "en");
  ahead.Image(glyphOf(ahead, "I"));
  ahead.WaitForGlyphsAhead();
  for (const std::string_view character : {"I", "7", "$", "é", "ő"}) {
    const auto& drawn = std::get<DistanceField>(font.Image(glyphOf(font, character)).picture.source);
    const auto& drawnAhead = std::get<DistanceField>(ahead.Image(glyphOf(ahead, character)).picture.source);
    // Without this, two empty pictures would count as equal.
    EXPECT_GT(drawn.width, 0) << character;
    EXPECT_EQ(drawn.distances, drawnAhead.distances) << character;
  }
}

TEST(DistanceFields, AreTheDistancesToTheNearestPointOfTheOutline) {
  // Two overlapping discs, with soft edges, and a hole: columns and rows that cross the outline several times.
  constexpr int kOversampling = 3;
  constexpr int kSize = 30 * kOversampling;
  std::vector<std::uint8_t> coverage(kSize * kSize);
  // Positive inside the disc and 0.5 on its rim, so that coverage falls from full to none over one
  // pixel.
  const auto inside = [](Vec2 at, Vec2 center, float radius) { return radius + 0.5F - glm::distance(at, center); };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The larger of two depths joins the discs; the smaller of that and the negated third cuts
      // the hole.
      const Vec2 at(x, y);
      const float depth =
          std::min(std::max(inside(at, {40, 45}, 14), inside(at, {52, 40}, 11)), -inside(at, {44, 46}, 4));
      coverage[y * kSize + x] = static_cast<std::uint8_t>(std::clamp(depth, 0.0F, 1.0F) * 255);
    }
  }
  const DistanceField field = MakeDistanceField(coverage, kSize, kSize, kOversampling);
  ASSERT_EQ(field.width, kSize / kOversampling);
  ASSERT_EQ(field.distances.size(), static_cast<std::size_t>(field.width * field.height));

  // The outline runs between unlike neighbours, through the one that is nearer to half covered; each pixel is as far
  // from it as from the nearest such pixel, found here by looking at all of them.
  const auto isInside = [&](int at) { return coverage[at] > 127; };
  std::vector<std::pair<Vec2, float>> outline;
  // The last row is left out so that at + kSize stays within the array. At the end of a row, at +
  // 1 is the first pixel of the next one; the shape keeps clear of the borders, so that pair makes
  // no false edge.
  for (int at = 0; at < kSize * (kSize - 1); ++at) {
    for (const int next : {at + 1, at + kSize}) {
      if (isInside(at) == isInside(next)) continue;
      // Picks the pixel of the pair nearer to half covered. With 255 inside and 100 outside the
      // sum is above 255, so the outer one is taken; with 200 and 0 it is not, and the inner one
      // is.
      const int edge = (coverage[at] + coverage[next] > 255) == isInside(at) ? next : at;
      // The second value is how far inside the outline the pixel's middle lies: 200 / 255 - 0.5 is
      // about 0.28 of a pixel, and a negative value means outside.
      outline.emplace_back(Vec2(edge % kSize, edge / kSize), coverage[edge] / 255.0F - 0.5F);
    }
  }
  int worst = 0;
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      float sum = 0;
      // The 3 by 3 fine pixels that one pixel of the field covers; the next line moves them to its
      // place.
      for (int at : {0, 1, 2, kSize, kSize + 1, kSize + 2, 2 * kSize, 2 * kSize + 1, 2 * kSize + 2}) {
        at += y * kOversampling * kSize + x * kOversampling;
        const Vec2 pixel(at % kSize, at / kSize);
        const auto nearest =
            std::ranges::min_element(outline, {}, [&](const auto& point) { return glm::distance(pixel, point.first); });
        sum += nearest->second + glm::distance(pixel, nearest->first) * (isInside(at) ? 1.0F : -1.0F);
      }
      // 27 is 9 samples times the oversampling of 3, which turns the sum into a mean distance in
      // pixels of the field. If the nine lie 3 fine pixels inside on average, the sum is 27 and
      // the result 128 + 127.5 / kReach.
      const float expected = std::clamp(128 + sum * 127.5F / DistanceField::kReach / 27, 0.0F, 255.0F);
      worst = std::max(worst, std::abs(field.distances[y * field.width + x] - static_cast<int>(expected)));
    }
  }
  // Where two points of the outline are as near, either may give its depth, which is within half a pixel.
  EXPECT_LE(worst, 6);
}

}  // namespace
}  // namespace cove
