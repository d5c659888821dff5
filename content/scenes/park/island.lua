-- The land with its beach, the sea round it with its islets and rocks, and the lake.
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local palette = require "lib.palette"
local planting = require "scenes.park.lib.planting"
local shapes = require "lib.shapes"
local spline = require "lib.spline"
local terrain = require "scenes.park.lib.terrain"

local SAND_LEVEL = -0.62
local roll = dice(3)
local dressing = {}

local function dress(name, x, y, z, scale)
  table.insert(dressing, { name = name, x = x, y = y, z = z, rotation = roll(0, 360), scale = scale })
end

local function beachRings(width)
  return {
    { grow = 0.25, y = -0.45, paint = palette.shade(palette.grass, 0.85) },
    { grow = width - 1.2, y = -0.7, paint = palette.sand },
    { grow = width + 0.8, y = layout.SEA_LEVEL - 0.2, paint = palette.shade(palette.sand, 0.95) },
  }
end

-- The sea ----------------------------------------------------------------------------------------------------------

--- x, z and radius. The cove's mouth stays open for the ship.
local ISLETS = {
  { 52, -74, 5 }, { 124, -76, 6.5 }, { -59, 12, 5.5 }, { 76, 117, 6 }, { -30, 117, 4 }, { 182, -18, 5 }, { 174, 66, 6 },
}
local SEA_ROCKS = {
  { 32, -66, 2 }, { 68, -65, 1.3 }, { 146, -64, 2.2 }, { 170, -36, 1.5 }, { -51, -22, 2 }, { -50, -48, 1.4 },
  { -49, 31, 1.2 }, { -47, 88, 2 }, { 34, 107, 1.6 }, { 120, 108, 2.2 }, { 178, 36, 2 },
}
local ISLET_BEACH = 2.6

local shores = {}

local function islet(place, seed)
  local x, z, radius = table.unpack(place)
  local outline = terrain.blob({ radius * 0.8, radius }, seed, { x, z })
  table.insert(shores, with(outline, { grow = ISLET_BEACH }))
  dress("plants/palms/twin", x + 1, 0, z + 1)
  dress("plants/palms/leaning", x, 0, z - radius * 0.5, 0.85)
  dress(roll { "props/fossils/nest", "props/fossils/skull", "props/furniture/crate" }, x - radius * 0.4, 0, z)
  dress("plants/bushes/pink", x - 0.5, 0, z + radius * 0.55)
  dress("props/rocks/medium", x + radius * 0.5, -0.3, z - radius * 0.6)
  return extrude(with(outline, { paint = palette.grass, rings = beachRings(ISLET_BEACH) }))
end

local land = Model {
  extrude(with(layout.coast, { paint = palette.grass, rings = beachRings(layout.BEACH) })), each(ISLETS, islet),
}

for _, rock in ipairs(SEA_ROCKS) do
  local x, z, radius = table.unpack(rock)
  table.insert(shores, { points = shapes.circle(radius, 7, { x, z }) })
  dress(radius >= 2 and "props/rocks/crag" or "props/rocks/large", x, layout.SEA_LEVEL - 0.2, z, radius * 0.42)
end

-- The beach --------------------------------------------------------------------------------------------------------

local FINDS = {
  "beach/starfish", "beach/shell", "beach/crab", "rocks/pebbles", "rocks/small", "rocks/medium", "beach/shell",
}
local BATHERS = {
  { "parasols/blue", "beach/towel", "beach/castle" }, { "furniture/deckchair", "parasols/purple", "beach/ball" },
  { "beach/castle", "beach/crab", "beach/ball" },
}
local BATHING_EVERY = 13

--- The coast runs with the sea on its right.
local strand = spline.frames(spline.level(with(layout.coast, { closed = true })), 3, 1.7)
for index, frame in ipairs(strand) do
  local x, _, z = table.unpack(frame.position)
  local party = BATHERS[index // BATHING_EVERY % #BATHERS + 1]
  local name = party[index % BATHING_EVERY] or roll() < 0.5 and roll(FINDS)
  if name and ground.clearance(x, z) > 1.5 then dress("props/" .. name, x, SAND_LEVEL, z, 0.85) end
end

-- The lake ---------------------------------------------------------------------------------------------------------

local lakeBed, BANK = layout.places.lake, 1.3
local SHORE = { 1.02, 0.9, 1.04, 0.97, 1.03, 0.88, 1, 1.05, 0.93, 1.04, 0.98 }
local lakeShore = {
  smooth = 4,
  points = each(shapes.circle({ lakeBed.depth / 2 - BANK, lakeBed.width / 2 - BANK }, #SHORE), function(point, index)
    return { point[1] * SHORE[index], point[2] * SHORE[index] }
  end),
}
for index, point in ipairs(lakeShore.points) do
  local x, z = lakeBed.x + point[1], lakeBed.z + point[2]
  -- The ends are left open for those who work at the water.
  if math.abs(point[1]) > lakeBed.depth / 4 then
    dress("plants/flowers/reeds", x, 0, z)
    dress(index % 2 == 0 and "props/rocks/medium" or "plants/flowers/reeds", x + point[1] * 0.1, 0, z + 1.2, 0.8)
    dress("plants/flowers/lily", x - point[1] * 0.2, 0.04, z - 1)
  end
end

local function water(name, y, shape)
  return object(name) {
    position = { 0, y, 0 }, model(Model { shape }, { shadow = false }), SwitchMaterialRuntime { waterSetter = name },
  }
end

return object "Island" {
  object "Land" { model(land, { static = true, shadow = false }) },
  object "Shores" { planting.show(dressing) },
  object "Ocean settings" { tag = "OceanSetter", WaterSettings {} },
  object "Lake settings" {
    tag = "LakeSetter", WaterSettings { bandStarts = { 2, 4.5, 9 }, foamWidth = 0.4, waveSize = 0.25 },
  },
  water("Ocean", layout.SEA_LEVEL, sea(with(layout.coast, { grow = layout.BEACH, islets = shores }))),
  object "Lake bed" {
    position = { lakeBed.x, 0.02, lakeBed.z },
    model(Model { extrude(with(lakeShore, { grow = BANK, paint = palette.sand })) }, { static = true, shadow = false }),
    water("Lake", 0.04, lake(with(lakeShore, {}))),
  },
}
