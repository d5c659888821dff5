#pragma once

namespace cove {

class Registry;

/// Adds the components and assets of this library.
void RegisterUi(Registry& registry);

}  // namespace cove
