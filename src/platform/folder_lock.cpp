#include "platform/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/platform_error.h"

namespace cove {

FolderLock::FolderLock(const std::filesystem::path& folder) : _folder(std::filesystem::absolute(folder)) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) {
    throw PlatformError(fmt::format("The save folder {} cannot be used: {}.", folder.string(),
                                    error ? error.message() : std::strerror(errno)));
  }
  // Any other failure is a file system without such locks, where SQLite's own lock has to do.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw PlatformError(fmt::format("Another game is already running on the save in {}.", folder.string()));
  }
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace cove
