#include "progression/register.h"

#include "engine/content/registry.h"

namespace cove {

void RegisterProgression([[maybe_unused]] Registry& registry) {
}

}  // namespace cove
