#pragma once

#include <filesystem>

namespace cove {

/// The top of the source tree.
std::filesystem::path ProjectFolder();

}  // namespace cove
