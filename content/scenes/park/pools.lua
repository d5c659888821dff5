-- Everything that is reused. A group, such as "Guest", is a `PoolInfoDataList` from which one is drawn at random.
local function group(name, file, members, size)
  return PoolInfoDataList {
    name = name,
    PoolInfos = each(members, function(member)
      return { name = member == "limousine" and "Black" or member, prefab = file .. "/" .. member, size = size }
    end),
  }
end

return object "Pools" {
  ObjectPool {
    pools = with(require "prefabs.effects.lib.pools", require("scenes.park.lib.foods").pools),
    groups = {
      group("Guest", "guests", {
        "dino_kid", "balloon_kid", "backpacker", "photographer", "grandmother", "sunbather", "student", "fan",
      }, 3),
      group("Car", "cars", { "limousine", "roadster", "jeep", "bubble", "surf_van", "dinosaur" }, 1),
    },
  },
}
