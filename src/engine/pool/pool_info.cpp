/*
 * Reads pools and groups from the content and refuses values that ObjectPool cannot work with.
 */
#include "engine/pool/pool_info.h"

#include <algorithm>

namespace cove {

void PoolInfo::Describe(Fields& fields) {
  fields.Required("name", name);
  fields.Required("prefab", prefab);
  fields("size", size);
  fields("fixed", fixed);
  fields("locked", locked);
  fields.Expect(size >= 0, "a pool's size cannot be negative");
}

void PoolInfoDataList::Describe(Fields& fields) {
  fields.Required("name", name);
  fields.Required("PoolInfos", PoolInfos);
  // True of an empty list as well, so GetRandomPoolObject has at least one pool to draw from.
  fields.Expect(!std::ranges::all_of(PoolInfos, &PoolInfo::locked), "a group needs a pool that is not locked");
}

}  // namespace cove
