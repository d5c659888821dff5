#pragma once

namespace cove {

class Registry;

void RegisterFigures(Registry& registry);

}  // namespace cove
