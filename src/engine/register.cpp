#include "engine/content/registry.h"
#include "engine/engine.h"

namespace cove {

void RegisterEngine([[maybe_unused]] Registry& registry) {
}

}  // namespace cove
