#include "engine/content/registry.h"
#include "engine/engine.h"
#include "engine/pool/object_pool.h"

namespace cove {

void RegisterEngine(Registry& registry) {
  registry.Add<ObjectPool>("ObjectPool");
  registry.Add<PoolInfoDataList>("PoolInfoDataList");
}

}  // namespace cove
