#include "state/register.h"

#include "engine/content/registry.h"

namespace cove {

void RegisterState([[maybe_unused]] Registry& registry) {
}

}  // namespace cove
