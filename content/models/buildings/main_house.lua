-- The counting house, a little temple to money on whose roof a golden egg has hatched; and its bags.
local fairground = require "models.rides.lib.fairground"
local joinery = require "models.buildings.lib.joinery"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local WALL, TILES = "ffe9c4", palette.roofs.teal
local FLOOR, EAVES = 0.5, 4.1

local function coin(position, rotation, radius)
  return lathe {
    position = position, rotation = rotation, scale = radius, sides = 10, paint = palette.shade(palette.gold, 0.85),
    { 1, -0.12 }, { 1, 0.12, paint = palette.gold }, { 0.75, 0.12, paint = "ffe680" }, { 0, 0.16 },
  }
end

local function coinStack(position, count)
  return lathe {
    position = position, sides = 8, paint = bands { palette.gold, palette.shade(palette.gold, 0.82) },
    points = each(count + 1, function(ring) return { 0.42, (ring - 1) * 0.2 } end),
  }
end

local function column(x)
  return lathe {
    position = { x, FLOOR, 2.2 }, sides = 8, paint = palette.gold,
    { 0.4, 0 }, { 0.28, 0.3, paint = stripes { palette.white, palette.cream } }, { 0.24, 3.1, paint = palette.gold },
    { 0.42, 3.4 },
  }
end

local vaultDoor = group {
  position = { 0, FLOOR + 1.05, 1.55 }, rotation = { 90, 0, 0 },
  lathe {
    sides = 12, paint = palette.iron, { 1.15, 0 }, { 1.1, 0.2 }, { 0.9, 0.2, paint = palette.steel }, { 0, 0.3 },
  },
  shapes.around(3, 0, box { position = { 0, 0.3, 0 }, size = { 1.2, 0.14, 0.16 }, paint = palette.gold }),
}

local egg = group {
  position = { 0, EAVES + 1.1, -0.8 },
  shapes.cylinder { radius = 1.6, top = 1.3, height = 0.7, bevel = 0.1, sides = 10, paint = palette.white },
  group { position = { 0, 0.6, 0 }, scale = 2, fairground.shell(palette.gold, "ffe680", 10) },
  shapes.around(7, 1.2, function(index) return coin({ 0, 1.9, 0 }, { 20 + index % 3 * 14, 0, 0 }, 0.5) end),
  shapes.cylinder { position = { 0, 1, 0 }, radius = 1, top = 0.6, height = 2.2, sides = 7, paint = palette.lime },
  group { position = { 0, 3.6, -0.3 }, rotation = { -15, -50, 0 }, scale = 1.1, fairground.babyHead(palette.lime) },
}

return {
  house = Model {
    box { position = { 0, 0, 0.4 }, size = { 8.6, 0.25, 6.4 }, bevel = 0.08, paint = palette.stone },
    box { position = { 0, 0.25, 0.2 }, size = { 8, 0.25, 5.6 }, bevel = 0.08, paint = palette.white },
    box { position = { 0, 0, 2.4 }, size = { 1.7, FLOOR + 0.03, 1.3 }, paint = palette.berry },
    box { position = { 0, 0, 3.3 }, size = { 1.7, 0.28, 0.7 }, paint = palette.berry },
    box { position = { 0, FLOOR, -0.5 }, size = { 7.4, 3.6, 4 }, paint = WALL },
    box { position = { 0, FLOOR, -0.5 }, size = { 7.55, 0.6, 4.15 }, paint = TILES.bare },
    box { position = { 0, EAVES - 0.3, -0.5 }, size = { 7.7, 0.3, 4.3 }, paint = palette.gold },
    joinery.tiledRoof { position = { 0, EAVES, -0.5 }, size = { 8.2, 1.3, 4.4 }, tiles = TILES, gable = palette.white },
    joinery.tiledRoof {
      position = { 0, EAVES - 0.2, 1.45 }, rotation = 90, size = { 2.4, 1.3, 4.2 }, tiles = TILES,
      gable = palette.white,
    },
    coin({ 0, EAVES + 0.4, 2.75 }, { 70, 0, 0 }, 0.75), vaultDoor, egg,
    mirror {
      column(1.65),
      joinery.framed({ 2.85, 2.1, 1.5 }, 0, 1.2, 1.8), joinery.framed({ 3.7, 2.1, -0.5 }, 90, 1.4, 1.8),
      joinery.awning({ 3.7, 3.3, -0.5 }, 90, 1.8, palette.berry),
      coinStack({ 3.3, FLOOR, 2.4 }, 5), coinStack({ 2.55, FLOOR, 2.55 }, 2),
    },
  },
  bag = Model {
    lathe {
      sides = 7, jitter = 0.06, paint = "e8c98a",
      { 0.35, 0 }, { 0.56, 0.25 }, { 0.5, 0.65 }, { 0.15, 0.95, paint = palette.red }, { 0.15, 1.05, paint = "e8c98a" },
      { 0.3, 1.25 },
    },
    coin({ 0, 0.45, 0.52 }, { 85, 0, 0 }, 0.24),
  },
}
