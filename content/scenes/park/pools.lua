-- Everything that is reused. A group, such as "Guest", is a `PoolInfoDataList` from which one is drawn at random.

--- The pools that the code asks for by name.
local POOL_NAMES = { ["cars/limousine"] = "Black" }

--- A group with a pool of `size` for every template in a file of prefabs/.
local function group(name, file, size)
  local templates = {}
  for member in pairs(require("prefabs." .. file)) do table.insert(templates, file .. "/" .. member) end
  table.sort(templates)
  return PoolInfoDataList {
    name = name,
    PoolInfos = each(templates, function(prefab)
      return { name = POOL_NAMES[prefab] or prefab, prefab = prefab, size = size }
    end),
  }
end

return object "Pools" {
  ObjectPool {
    pools = with(require "prefabs.effects.lib.pools", require("scenes.park.lib.foods").pools),
    groups = {
      group("Guest", "guests", 3),
      group("Car", "cars", 1),
      group("RandomItem", "finds", 0),
    },
  },
}
