/*
 * Chooses a font for a character by trying a fixed list of families in order. `For` sets the
 * order, `Open` looks a family up through Fontconfig when it is first reached, and the catalogue
 * keeps the outcome. The fonts belong to the catalogue, so the pointers handed out last as long as
 * the `Fonts` object.
 */
#include "engine/text/fonts.h"

#include <array>
#include <optional>

#include <fontconfig/fontconfig.h>

#include "engine/core/log.h"

namespace cove {
namespace {

struct Family {
  /// In Fontconfig's syntax.
  const char* pattern;
  float thickening;
  /// The first character worth opening it for.
  char32_t from;
};

constexpr char32_t kFirstThai = 0x0E00;
constexpr char32_t kFirstSymbol = 0x2000;
// Not the start of a family, unlike the two above, but the point from which the language tag
// matters.
constexpr char32_t kFirstEastAsian = 0x2E80;

/// In the order in which they are tried.
constexpr std::array kFamilies = {
    Family{"M PLUS 2:extrabold", 0, 0},
    Family{"Noto Sans:bold", 0.008F, 0},
    Family{"Noto Sans Thai:bold", 0.005F, kFirstThai},
    Family{"Noto Sans CJK JP:bold", 0.005F, kFirstSymbol},
    Family{"Noto Sans CJK SC:bold", 0.005F, kFirstSymbol},
    Family{"Noto Sans Symbols2", 0.005F, kFirstSymbol},
};
// Both are positions in `kFamilies` and must follow when its order changes.
constexpr std::size_t kMainFamily = 0;
constexpr std::size_t kChineseFamily = 4;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::unique_ptr<Font> Match(FcConfig* config, const Family& family) {
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family.pattern)), FcPatternDestroy);
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  // Gives the closest font there is, so another family may come back for one that is not
  // installed. Both substitutions have to run before it.
  const Pattern match(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);

  FcChar8* file = nullptr;
  int index = 0;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    LogError("The font \"{}\" is not installed.", family.pattern);
    return nullptr;
  }
  // Stays 0 where the match names no index. An index of 0x00010002 means face 2.
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // The upper half of the index numbers an instance of a variable font.
  return std::make_unique<Font>(reinterpret_cast<const char*>(file), index & 0xFFFF, family.thickening);
}

}  // namespace

struct Fonts::Catalogue {
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
  // An empty optional has not been looked up yet; one that holds null has failed, and is not
  // looked up or logged again.
  std::array<std::optional<std::unique_ptr<Font>>, kFamilies.size()> fonts;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

Font* Fonts::For(char32_t character, std::string_view languageTag) {
  const auto having = [&](std::size_t family) {
    // Checked before opening, so that a font is not loaded in vain: U+0E01 reaches the first three
    // families at most, and "A" only the first two.
    Font* font = character >= kFamilies[family].from ? Open(family) : nullptr;
    return font != nullptr && font->Has(character) ? font : nullptr;
  };
  // The main font has many of the characters that Chinese shares with Japanese, but in their Japanese shapes.
  if (character >= kFirstEastAsian && languageTag.starts_with("zh")) {
    if (Font* font = having(kChineseFamily)) return font;
  }
  for (std::size_t family = 0; family < kFamilies.size(); ++family) {
    if (Font* font = having(family)) return font;
  }
  return Open(kMainFamily);
}

Font* Fonts::Open(std::size_t family) {
  if (!_catalogue) _catalogue = std::make_unique<Catalogue>();
  auto& font = _catalogue->fonts[family];
  if (!font) font = Match(_catalogue->config.get(), kFamilies[family]);
  return font->get();
}

}  // namespace cove
