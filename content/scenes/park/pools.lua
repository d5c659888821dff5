-- Everything that is reused. A group, such as "Guest", is a `PoolInfoDataList` from which one is drawn at random.
return object "Pools" {
  ObjectPool {
    pools = require "prefabs.effects.lib.pools",
    groups = {
    },
  },
}
