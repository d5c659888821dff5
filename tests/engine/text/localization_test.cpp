/*
 * Checks texts that are looked up by key in tables per language, the faults found in those tables,
 * and the writing of numbers and Unicode text. The fixture lays a small English and German table
 * into files before a test starts the engine. German lacks the key ride on purpose, which serves
 * both the fallback to English and the check for complete languages.
 */
#include "engine/text/localization.h"

#include "engine/text/culture.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Languages : public EngineTest {
 protected:
  Languages() {
    files["locale/languages.lua"] = R"(return { tags = { English = "en", German = "de" } })";
    files["locale/English/park.lua"] = R"(return { big = "Big", ride = "Ride" })";
    files["locale/German/park.lua"] = R"(return { big = "Groß" })";
  }
};

TEST_F(Languages, TextsFollowTheLanguageAndFallBackToEnglish) {
  Start(R"(object "Numbered" { Text {}, LocalizedText { key = "big#1-2" } },
           object "Joined" { Text {}, LocalizedText { key = "big-ride", upperCase = true } })");
  const auto shown = [] { return Named<Text>("Numbered").GetText() + "|" + Named<Text>("Joined").GetText(); };
  Frames();
  // What follows # is shown as it stands, and a hyphen before it joins keys, whose texts are set
  // apart by a space.
  EXPECT_EQ(shown(), "Big 1-2|BIG RIDE");
  TheLocalization().SetLanguage("German");
  // The texts change within SetLanguage, with no frame between. Ride comes from English, and the
  // capital form of ß is SS, so upper case can make a text longer.
  EXPECT_EQ(shown(), "Groß 1-2|GROSS RIDE");
  TheLocalization().SetLanguage("Elvish");
  EXPECT_EQ(shown(), "Big 1-2|BIG RIDE");
}

TEST_F(Languages, MissingKeyIsShownLoggedOnceAndReported) {
  Start(R"(object "Label" { Text {}, LocalizedText {} })");
  Named<LocalizedText>("Label").SetKey("no_such#3");
  // The second lookup of the same key returns the key itself and adds no further line to the log.
  EXPECT_EQ(Localize("no_such"), "no_such");
  EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("no_such")));
  EXPECT_THAT(TextFaults(), ElementsAre("Label: missing key \"no_such\""));
}

TEST_F(Languages, FaultsInTheTableStopTheStart) {
  // Each part of a joined key is checked by itself: big exists, so the fault names lost alone.
  EXPECT_THAT(StartFault(R"(object "Label" { Text {}, LocalizedText { key = "big-lost" } })"), HasSubstr("\"lost\""));

  const std::array<std::string, 3> cases[] = {
      {"locale/English/shop.lua", R"(return { ride = "Again" })", "\"ride\" is also in locale/English/park.lua"},
      {"locale/German/shop.lua", R"(return { stray = "Hallo" })", "English lacks the key \"stray\""},
      {"locale/Germn/park.lua", R"(return { big = "Groß" })", "no language \"Germn\""},
      {"locale/English/shop.lua", "return { price = 3 }", "price: expected a text"},
      {"locale/languages.lua", R"(return { requireEveryKey = true, tags = { German = "de" } })",
       "German lacks the key \"ride\""}};
  // Each case starts from this copy, so files that an earlier case added are gone and its fault is
  // the only one.
  const ContentFiles sound = files;
  for (const auto& [file, text, fault] : cases) {
    files = sound;
    files[file] = text;
    EXPECT_THAT(StartFault(""), HasSubstr(fault));
  }
}

TEST_F(Languages, NumbersAreWrittenInTheDeviceCulture) {
  Start();
  const std::pair<double, std::string_view> cases[] = {{999.994, "999.99"},
                                                       {1.125, "1.13"},
                                                       {-0.001, "0.00"},
                                                       {-1234.5, "-1,234.50"},
                                                       {1e21, "1,000,000,000,000,000,000,000.00"}};
  // 1.125 is exact in binary and lies halfway, so 1.13 shows rounding away from zero, not to even.
  // A value that rounds to zero loses its minus sign, and 1e21 is too large for a 64-bit integer.
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatGrouped(value, 2), text);
  // The sum is really 0.30000000000000004, and 1200.1F widens to about 1200.09998; neither tail
  // may show.
  EXPECT_EQ(FormatNumber(0.1 + 0.2), "0.3");
  EXPECT_EQ(FormatNumber(1200.1F), "1200.1");

  device.culture = "de_DE";
  // A changed culture counts from the next call on. FormatFixed differs from FormatGrouped in
  // leaving out the thousands separators.
  EXPECT_EQ(FormatGrouped(1234.5, 2), "1.234,50");
  EXPECT_EQ(FormatFixed(1234.5, 2), "1234,50");
}

TEST(Unicode, KeepsCharactersAndTagsWhole) {
  // A base letter keeps the marks that follow it: the first Thai piece is three code points, and e
  // with its accent is two.
  EXPECT_THAT(SplitCharacters("ตื่นe\u0301恐"), ElementsAre("ตื่", "น", "e\u0301", "恐"));
  // A lone < is text, so the letters after it are raised, while the sprite tag stays in lower case
  // and can still be read as a tag.
  EXPECT_EQ(ToUpper("a < b <sprite=0>для"), "A < B <sprite=0>ДЛЯ");
  // U+3000, the wide space of East Asian text, is trimmed like a plain one.
  EXPECT_EQ(Trim("\u3000 à b\n"), "à b");
  EXPECT_EQ(Trim("  "), "");
}

}  // namespace
}  // namespace cove
