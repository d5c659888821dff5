/*
 * Handles what concerns the whole process: its end signals, its error stream and the place of its
 * content.
 */
#include "platform/process.h"

#include <atomic>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include "platform/platform_error.h"

namespace cove {

namespace {

std::atomic<bool> askedToEnd = false;

}  // namespace

void CatchSignals() {
  // The handler only sets an atomic flag, as little else is allowed inside one.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { askedToEnd = true; });
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool WasAskedToEnd() { return askedToEnd; }

// Keeps a copy of the stream to put back later. The descriptor is the process's, so other threads
// are muted too.
MutedTerminal::MutedTerminal() : _errorStream(dup(STDERR_FILENO)) {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedTerminal::~MutedTerminal() {
  dup2(_errorStream, STDERR_FILENO);
  close(_errorStream);
}

std::filesystem::path OwnContentFolder() {
  std::error_code error;
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  // A program in /usr/bin finds /usr/share/fossil-cove/content, unless /usr/bin/content has a
  // `scenes` folder.
  for (const char* place : {"content", "../share/fossil-cove/content"}) {
    if (std::filesystem::is_directory(programFolder / place / "scenes", error)) {
      return std::filesystem::canonical(programFolder / place);
    }
  }
  throw PlatformError("The game's content was not found. Name its folder with --content.");
}

}  // namespace cove
