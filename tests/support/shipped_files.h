#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "support/engine_test.h"
#include "support/project_folder.h"

namespace cove {

/// Adds those of the game's own content files whose paths begin in one of these ways.
inline void AddShippedFiles(ContentFiles& files, std::initializer_list<std::string_view> prefixes) {
  for (auto& [path, text] : ReadContentFolder(ProjectFolder() / "content")) {
    const auto matches = [&name = path](std::string_view prefix) { return name.starts_with(prefix); };
    if (std::ranges::any_of(prefixes, matches)) files.emplace(path, std::move(text));
  }
}

}  // namespace cove
