#pragma once

#include <deque>
#include <span>
#include <string>

#include "engine/content/content.h"

namespace cove {

/// Runs the content's Lua in a sandbox and gives what each resource file returned. The tables are appended to
/// `tables`. Throws `ContentError`.
Content::Resources RunLuaStage(const ContentFiles& files, std::span<const std::string> classNames, bool development,
                               std::deque<Table>& tables);

}  // namespace cove
