#pragma once

#include <filesystem>

namespace cove {

/// From now on SIGINT, SIGTERM and SIGHUP only ask the process to end, and a failed write raises no signal.
void CatchSignals();
bool WasAskedToEnd();

/// While it lives, nothing reaches the terminal's error stream. For libraries that complain there unasked.
class MutedTerminal {
 public:
  MutedTerminal();
  ~MutedTerminal();
  MutedTerminal(const MutedTerminal&) = delete;
  MutedTerminal& operator=(const MutedTerminal&) = delete;

 private:
  int _errorStream;
};

/// The content that belongs to the running program: installed with it, or linked into its build folder. Throws
/// `PlatformError` when there is none.
std::filesystem::path OwnContentFolder();

}  // namespace cove
