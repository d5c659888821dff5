#pragma once

#include <filesystem>

namespace cove {

/// Keeps every other game out of a save folder, until it is destroyed or the process ends in whatever way.
class FolderLock {
 public:
  /// Makes the folder if need be. Throws `PlatformError` when that fails or another game holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  const std::filesystem::path& Folder() const { return _folder; }

 private:
  std::filesystem::path _folder;
  int _descriptor = -1;
};

}  // namespace cove
