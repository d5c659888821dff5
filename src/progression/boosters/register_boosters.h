/*
 * Declares the single call that puts the boosters into a registry.
 */
#pragma once

namespace cove {

class Registry;

void RegisterBoosters(Registry& registry);

}  // namespace cove
