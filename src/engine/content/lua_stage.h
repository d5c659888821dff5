#pragma once

#include <span>
#include <string>

#include "engine/content/content.h"

namespace cove {

/// Runs the content's Lua in a sandbox and gives what each resource file returned. The tables are kept in
/// `tables`. Throws `ContentError`.
Content::Resources RunLuaStage(const ContentFiles& files, std::span<const std::string> classNames, bool development,
                               TableStore& tables);

}  // namespace cove
