#include "park/register.h"

#include "engine/content/registry.h"

namespace cove {

void RegisterPark([[maybe_unused]] Registry& registry) {
}

}  // namespace cove
