#pragma once

#include <filesystem>

namespace cove {

struct Screenshot;

/// Throws `PlatformError` when the file cannot be written.
void SavePng(const Screenshot& picture, const std::filesystem::path& file);

}  // namespace cove
