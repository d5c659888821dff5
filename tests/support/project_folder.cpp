/*
 * Turns the macro `COVE_PROJECT_FOLDER` into a path for the tests.
 */
#include "support/project_folder.h"

namespace cove {

std::filesystem::path ProjectFolder() { return COVE_PROJECT_FOLDER; }

}  // namespace cove
