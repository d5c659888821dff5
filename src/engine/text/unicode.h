#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text that hold in every script.
namespace cove {

/// What a reader takes for one character each: a letter stays with its accents and vowel signs. For typewriters.
std::vector<std::string> SplitCharacters(std::string_view text);
std::size_t CountCharacters(std::string_view text);
/// Tags such as "<sprite=0>" stay as they are.
std::string ToUpper(std::string_view text);
/// Without the white space at either end.
std::string_view Trim(std::string_view text);
/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The offsets before which a line may end, in rising order, with the text's size as the last.
std::vector<std::size_t> LineBreaks(std::string_view text);
/// The code point at `offset`, which moves on past it; U+FFFD for bytes that are not UTF-8.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);

}  // namespace cove
