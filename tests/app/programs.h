#pragma once

#include <filesystem>
#include <string>

namespace cove {

/// The path of a program of this build.
inline std::string BuiltProgram(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace cove
