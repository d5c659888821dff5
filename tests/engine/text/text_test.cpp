#include "engine/text/text.h"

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
    const float width = Paragraph(ruler, "en").Break(Paragraph::kUnlimited).width + 0.05F;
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
  EXPECT_EQ(markup.plain, "1<2 ab\uFFFCc<b>");
  EXPECT_EQ(markup.SpanAt(5).color, Color::Parse("00ff00"));
  EXPECT_EQ(markup.SpanAt(6).color, Color::Parse("ff0000"));
  EXPECT_EQ(markup.SpanAt(6).icon, 3);
  EXPECT_EQ(markup.SpanAt(9).color, std::nullopt);
}

TEST_F(Writing, LinesBreakWhereEachScriptAllows) {
  Start();
  EXPECT_THAT(Lines("ride the big wheel\nnow", "ride the bi"), ElementsAre("ride the", "big wheel", "now"));
  EXPECT_THAT(Lines("สวัสดีประเทศไทย", "สวัสดีประเท"), ElementsAre("สวัสดี", "ประเทศไทย"));
  EXPECT_THAT(Lines("欢迎光临。你好", "欢迎光临"), ElementsAre("欢迎光", "临。你好"));
  EXPECT_THAT(Lines("恐竜がパークを歩く", "恐竜がパーク"), ElementsAre("恐竜が", "パークを歩く"));
  EXPECT_THAT(Lines("ooooo", "oo"), ElementsAre("oo", "oo", "o"));
}

TEST_F(Writing, WrapsBeforeItShrinksAndKeepsItsSizeInTheRoomItAskedFor) {
  Start();
  TextLayout layout("Grow the car park", {.size = 30, .minSize = 20}, "en");
  const Vec2 line = layout.Measure(kUnbounded);
  const Vec2 wrapped = layout.Measure(line.x * 0.8F);
  EXPECT_GT(wrapped.y, 1.9F * line.y);
  EXPECT_EQ(layout.Fit(line).size, 30);
  EXPECT_EQ(layout.Fit(wrapped).size, 30);
  EXPECT_NEAR(layout.Fit(line * Vec2(0.8F, 1)).size, 23.5, 0.5);
  EXPECT_TRUE(layout.Fit(line * Vec2(0.8F, 1)).fits);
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
  EXPECT_THAT(faultsOf("a\U0010FFFD"), ElementsAre("missing glyphs \"\U0010FFFD\""));
  EXPECT_THAT(faultsOf("<sprite=99>"), ElementsAre("missing icon 99"));
  EXPECT_THAT(faultsOf("Donaudampfschifffahrtsgesellschaftskapitän"), ElementsAre(HasSubstr("outside its box")));
}

TEST_F(Writing, ChineseDoesNotBorrowJapaneseShapes) {
  Start();
  Fonts& fonts = Fonts::Current();
  EXPECT_EQ(fonts.For(U'骨', "zh-Hans"), fonts.For(U'龙', "zh-Hans"));
  EXPECT_NE(fonts.For(U'骨', "zh-Hans"), fonts.For(U'骨', "ja"));
  EXPECT_EQ(fonts.For(U'7', "zh-Hans"), fonts.For(U'7', "en"));
}

TEST_F(Writing, GlyphDistanceRisesEvenlyIntoTheStroke) {
  Start();
  Font& font = *Fonts::Current().For('I', "en");
  const auto& field = std::get<DistanceField>(font.Image(font.Shape("I", 0, 1).front().id).picture.source);
  const auto row = std::span(field.distances).subspan(static_cast<std::size_t>(field.height / 2) * field.width);
  EXPECT_LT(row[0], 16);
  for (int x = 2; x <= 11; ++x) EXPECT_NEAR(row[x] - row[x - 1], 128 / DistanceField::kReach, 3) << x;
}

}  // namespace
}  // namespace cove
