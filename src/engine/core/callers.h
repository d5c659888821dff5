#pragma once

#include <string>

namespace cove {

/// The game's functions that led to this call, the innermost first, one a line. Those that were inlined or lie in an
/// unnamed namespace are missing.
std::string DescribeCallers();

}  // namespace cove
