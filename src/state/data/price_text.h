#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/fields.h"

namespace cove {

/// A finite decimal number, such as "12.5" or "1e+30", whatever the culture; nothing for any other text.
std::optional<double> ParseAmount(std::string_view text);

/// A price that the content writes as text, parsed once. A field that holds no number, or one below 0, stops the start.
struct PriceText {
  std::string text;
  double value = 0;
};
void Read(const Field& field, PriceText& out);

}  // namespace cove
