#include "ui/register.h"

#include "engine/content/registry.h"

namespace cove {

void RegisterUi([[maybe_unused]] Registry& registry) {
}

}  // namespace cove
