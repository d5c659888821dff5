#pragma once

#include <filesystem>

namespace cove {

/// From now on SIGINT, SIGTERM and SIGHUP only ask the process to end, and a failed write raises no signal.
void CatchSignals();
bool WasAskedToEnd();

/// The content that belongs to the running program: installed with it, or linked into its build folder. Throws
/// `PlatformError` when there is none.
std::filesystem::path OwnContentFolder();

}  // namespace cove
