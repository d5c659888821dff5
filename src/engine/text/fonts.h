#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/text/font.h"

namespace cove {

/// The game's typeface and those that stand in where it lacks a script. Each is looked up among the machine's fonts
/// when a character first needs it.
class Fonts : public Service<Fonts> {
 public:
  Fonts();
  ~Fonts();

  /// The font to write that character in. When none has it, the main one, which shows its sign for a missing glyph;
  /// null only on a machine without any font.
  Font* For(char32_t character, std::string_view languageTag);

 private:
  struct Catalogue;

  Font* Open(std::size_t family);

  std::unique_ptr<Catalogue> _catalogue;
};

}  // namespace cove
