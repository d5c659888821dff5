#include "debug/register.h"

#include "engine/content/registry.h"

namespace cove {

void RegisterDebug([[maybe_unused]] Registry& registry) {}

}  // namespace cove
