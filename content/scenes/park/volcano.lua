-- The smoking volcano at the island's north end, and the bluffs that rise towards it and along the coast.
local effects = require "lib.effects"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local palette = require "lib.palette"
local planting = require "scenes.park.lib.planting"
local shapes = require "lib.shapes"
local terrain = require "scenes.park.lib.terrain"

local place = layout.places.volcano
local BASALT, HEIGHT = "7d5a58", 23

--- The mountain's radius at each height.
local SLOPE = { { 17, -1 }, { 14.6, 2.2 }, { 11.6, 6.5 }, { 9, 11.5 }, { 6.9, 17 }, { 5.6, HEIGHT } }

--- It runs down the slope and swells into a tongue at its end.
local function lavaFlow(heading, rings, seed)
  local roll = dice(seed)
  local points = each(rings, function(step)
    local radius, y = table.unpack(SLOPE[#SLOPE + 1 - step])
    return { step == 1 and 0 or roll(-1.9, 1.9), y - 0.2, radius, step == rings and 1.5 or roll(0.9, 1.4), 0.75 }
  end)
  local last = points[rings]
  table.insert(points, 1, { 0, HEIGHT - 0.8, 3.6, 1.4, 0.5 })
  table.insert(points, { last[1], last[2] - 1.3, last[3] + 1.1, 0 })
  return loft {
    sides = 8, smooth = 3, rotation = heading, points = points,
    paint = topped { top = "ff9226", side = "f5501e", slope = 0.42 },
  }
end

local function slope(index, paint)
  return { SLOPE[index][1], SLOPE[index][2], paint = mottled { paint, amount = 0.09 } }
end

--- A rib of rock on the flank.
local function buttress(index)
  local height = 7 + index * 5 % 4 * 1.8
  return lathe {
    sides = 5, jitter = 0.16, seed = index, rotation = { -9, 0, 0 },
    paint = mottled { topped { top = palette.moss, side = palette.shade(BASALT, 1.25), slope = 0.8 }, amount = 0.08 },
    { 4, -1 }, { 2.6, height * 0.55 }, { 1.4, height }, { 0, height + 0.3 },
  }
end

local mountain = Model {
  lathe {
    sides = 15, jitter = 0.06, seed = 3,
    slope(1, palette.grass), slope(2, palette.shade(BASALT, 1.35)), slope(3, palette.shade(BASALT, 1.2)),
    slope(4, BASALT), slope(5, palette.shade(BASALT, 0.85)), slope(6, palette.shade(BASALT, 1.1)),
    { 4.6, HEIGHT + 0.2, paint = "b8452e" }, { 3.8, HEIGHT - 1.6 },
  },
  group { rotation = 2, shapes.around(8, 12.2, buttress) },
}
local lava = Model {
  lathe {
    sides = 10, paint = palette.lava,
    { 4.3, HEIGHT - 1 }, { 2.6, HEIGHT - 0.7, paint = "ffc22e" }, { 0, HEIGHT - 0.4 },
  },
  lavaFlow(250, 5, 1), lavaFlow(203, 3, 2), lavaFlow(297, 4, 4),
}

--- x, z, radius and height.
local BLUFFS = {
  { 146, -3, 6.5, 6 }, { 154, -12, 6, 3.5 }, { 152, -24, 4.5, 5 }, { 146, 43, 7, 7 }, { 143, 56, 6, 4 },
  { 141, 72, 5, 5.5 }, { 139, 82, 4, 3 }, { 112, 91, 4.2, 3.5 }, { 78, 91, 4, 3 }, { 44, 91, 3.8, 4 },
  { 99, -51, 4, 3 }, { -32, 84, 4.5, 3 }, { -21, 89, 5.5, 4.5 }, { 22, 93, 5, 3.5 },
}

local roll, crowns = dice(5), {}
local CROWN = { "plants/palms/medium", "plants/trees/conifer", "plants/trees/light", "plants/palms/twin" }
local bluffs = Model(each(BLUFFS, function(bluff, seed)
  local x, z, radius, height = table.unpack(bluff)
  ground.take(layout.area(x - radius * 0.7, z - radius * 0.7, x + radius * 0.7, z + radius * 0.7))
  for index = 1, radius // 1.3 do
    local angle, reach = index * 2.4 + seed, radius * 0.5
    table.insert(crowns, {
      name = index % 2 == 1 and roll(CROWN) or roll { "plants/bushes/white", "plants/ferns/cycad" },
      x = x + reach * math.sin(angle), z = z + reach * math.cos(angle), y = height - 0.1, rotation = roll(0, 360),
    })
  end
  return group { position = { x, 0, z }, terrain.bluff(radius, height, seed) }
end))

return {
  object "Volcano" {
    position = { place.x + 1.5, 0, place.z },
    model(mountain, { static = true }),
    object "Lava" { model(lava, { shader = "Unlit", shadow = false }) },
    effects.smoke "Smoke" { position = { 0, HEIGHT, 0 }, scale = 2.2 },
  },
  object "Bluffs" { model(bluffs, { static = true }), planting.show(crowns) },
}
