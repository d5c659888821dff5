/*
 * Finds characters and line breaks in UTF-8 text with ICU, and upper-cases, trims and splits it.
 * Offsets are in bytes throughout, so they can cut the caller's string directly. Each break
 * iterator is made on first use and kept; Boundaries points it at a new text every time, so one
 * call must end before another uses the same iterator.
 */
#include "engine/text/unicode.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace cove {
namespace {

using BreakerFactory = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

std::unique_ptr<icu::BreakIterator> MakeBreaker(BreakerFactory make, const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  // Owned before the status is checked, so the throw frees it. A fallback to more general rules is
  // only a warning and passes.
  std::unique_ptr<icu::BreakIterator> breaker(make(icu::Locale(locale), status));
  if (U_FAILURE(status) != 0) throw std::runtime_error(std::string("ICU lacks its data: ") + u_errorName(status));
  return breaker;
}

std::vector<std::size_t> Boundaries(icu::BreakIterator& breaker, std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUTextPointer source(
      utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
  breaker.setText(source.getAlias(), status);
  std::vector<std::size_t> ends;
  // The first call moves past offset 0, so only ends are listed; an empty text gives none.
  for (int end = breaker.next(); end != icu::BreakIterator::DONE; end = breaker.next()) ends.push_back(end);
  return ends;
}

std::vector<std::size_t> CharacterEnds(std::string_view text) {
  static const auto breaker = MakeBreaker(icu::BreakIterator::createCharacterInstance, "");
  return Boundaries(*breaker, text);
}

/// Kana tell Japanese from Chinese.
bool HasKana(std::string_view text) {
  for (std::size_t next = 0; next < text.size();) {
    const UBlockCode block = ublock_getCode(static_cast<UChar32>(NextCodePoint(text, next)));
    if (block == UBLOCK_HIRAGANA || block == UBLOCK_KATAKANA) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  std::size_t begin = 0;
  // An "e" with a combining accent (3 bytes) and then an "a" have the ends 3 and 4, which gives
  // two pieces.
  for (const std::size_t end : CharacterEnds(text)) {
    characters.emplace_back(text.substr(begin, end - begin));
    begin = end;
  }
  return characters;
}

std::size_t CountCharacters(std::string_view text) { return CharacterEnds(text).size(); }

std::string ToUpper(std::string_view text) {
  std::string upper;
  while (!text.empty()) {
    const std::size_t tagEnd = text.find('>', text.find('<'));
    // The tag starts at the last '<' before its '>', so an earlier lone '<', as in "1 < 2", is
    // treated as part of the words.
    const std::size_t tag = tagEnd == std::string_view::npos ? text.size() : text.rfind('<', tagEnd);
    // The full mapping may lengthen the text, as from "ß" to "SS". The result is appended to what
    // is already there.
    icu::UnicodeString::fromUTF8(text.substr(0, tag)).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    if (tag == text.size()) break;
    upper += text.substr(tag, tagEnd + 1 - tag);
    text.remove_prefix(tagEnd + 1);
  }
  return upper;
}

std::string_view Trim(std::string_view text) {
  // Stays at the size when all is white space, which gives an empty view. For "  a b " it becomes
  // 2 and the end 5.
  std::size_t begin = text.size();
  std::size_t end = text.size();
  for (std::size_t next = 0; next < text.size();) {
    const std::size_t at = next;
    if (u_isUWhiteSpace(static_cast<UChar32>(NextCodePoint(text, next))) != 0) continue;
    begin = std::min(begin, at);
    end = next;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last separator, so "a,,b" gives 3 pieces and an empty text gives one empty
  // piece.
  pieces.push_back(text);
  return pieces;
}

std::vector<std::size_t> LineBreaks(std::string_view text) {
  if (HasKana(text)) {
    static const auto phrases = MakeBreaker(icu::BreakIterator::createLineInstance, "ja@lb=strict;lw=phrase");
    return Boundaries(*phrases, text);
  }
  // The strict rules keep small kana and long-vowel marks off the start of a line.
  static const auto breaker = MakeBreaker(icu::BreakIterator::createLineInstance, "@lb=strict");
  return Boundaries(*breaker, text);
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  UChar32 codePoint = 0;
  // The offset must be below the size on entry. Bad bytes move it on too, so a loop over a text
  // comes to its end.
  U8_NEXT_OR_FFFD(text, offset, text.size(), codePoint);  // NOLINT(bugprone-inc-dec-in-conditions)
  return static_cast<char32_t>(codePoint);
}

}  // namespace cove
