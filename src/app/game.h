#pragma once

#include "engine/content/registry.h"

namespace cove {

/// Every class that the game's content may name.
Registry GameClasses();

}  // namespace cove
