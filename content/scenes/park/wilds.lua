-- The plants and rocks on all the ground that nothing else has taken, so this comes after the places and the paths.
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local palette = require "lib.palette"
local planting = require "scenes.park.lib.planting"
local terrain = require "scenes.park.lib.terrain"

local ISLAND = layout.area(-44, -60, 170, 106)
local SPACING, PATCH_SPACING = 3, 9
local BEACH_WOOD = 6.5
local FLOWERS = "flowers/mixed flowers/white flowers/tuft flowers/red flowers/yellow"

local SHORE = planting.mix {
  density = 0.34,
  tall = "palms/medium palms/tall palms/twin palms/leaning palms/short",
  low = "bushes/round bushes/light ferns/cycad rocks/medium bushes/pink", flat = FLOWERS,
}
local PARKLAND = planting.mix {
  tall = "trees/round trees/light trees/blossom palms/medium trees/fruit trees/spreading palms/tall",
  low = "bushes/round bushes/pink bushes/white bushes/wide ferns/broad rocks/medium", flat = FLOWERS,
}
local HIGHLAND = planting.mix {
  tall = "trees/conifer trees/conifer_tall trees/dark ferns/tree rocks/large",
  low = "rocks/mossy rocks/medium ferns/cycad ferns/broad", flat = "ferns/ground rocks/pebbles flowers/toadstools",
}

local roll = dice(7)
local plants, patches = {}, {}

planting.overGrid(ISLAND, SPACING, roll, function(x, z)
  local room = ground.clearance(x, z)
  local inland = room > 0 and ground.inland(x, z) or 0
  if inland < 1.3 then return end
  local mix = inland < BEACH_WOOD and SHORE or x > layout.places.volcano.south - 6 and HIGHLAND or PARKLAND
  -- A crown is seen against the ground to the north of its trunk.
  local headroom = room > 1.8 and ground.clearance(x + 2.6, z + 1.1) > 0.5
    and ground.clearance(x + 4.6, z + 1.9) > 0
  plants[#plants + 1] = planting.pick(mix, roll, x, z, room + 0.1, headroom)
end)

planting.overGrid(ISLAND, PATCH_SPACING, roll, function(x, z)
  local radius = math.min(roll(3, 5.5), ground.clearance(x, z) + 1.5)
  if radius < 2 or ground.inland(x, z) < radius + 1 then return end
  local paint = roll { palette.meadow, palette.meadow, palette.shade(palette.grass, 0.93) }
  -- Each lies a hair above its neighbours, and all lie below the paving.
  local y = 0.001 * (1 + #patches % 4)
  table.insert(patches, group { position = { x, 0, z }, terrain.patch({ radius * 0.8, radius }, #patches, paint, y) })
end)

return object "Wilds" {
  object "Meadows" {
    each(patches, function(patch) return model(Model { patch }, { static = true, shadow = false }) end),
  },
  planting.show(plants),
}
