#pragma once

#include <chrono>
#include <span>
#include <string>

#include "engine/content/content.h"

namespace cove {

/// How long one file may run, together with the files that it is the first to require. The whole stage takes well
/// under a second.
inline constexpr std::chrono::milliseconds kLuaFilePatience = std::chrono::seconds(10);

/// Runs the content's Lua in a sandbox and gives what each resource file returned. The tables are kept in
/// `tables`. Throws `ContentError`, also for a file that runs for longer than `patience`.
Content::Resources RunLuaStage(const ContentFiles& files, std::span<const std::string> classNames, bool development,
                               TableStore& tables, std::chrono::milliseconds patience = kLuaFilePatience);

}  // namespace cove
