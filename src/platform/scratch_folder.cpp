/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it in the
 * destructor, ignoring errors there.
 */
#include "platform/scratch_folder.h"

#include <cerrno>
#include <cstdlib>

namespace cove {

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "fossil-cove-XXXXXX";
  // `mkdtemp` fills in the X's in place, so `name` is the real path only after this call.
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
  _path = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace cove
