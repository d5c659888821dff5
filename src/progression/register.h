#pragma once

namespace cove {

class Registry;

/// Adds the components and assets of this library.
void RegisterProgression(Registry& registry);

}  // namespace cove
