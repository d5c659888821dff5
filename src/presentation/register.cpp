#include "presentation/register.h"

#include "engine/content/registry.h"

namespace cove {

void RegisterPresentation([[maybe_unused]] Registry& registry) {
}

}  // namespace cove
