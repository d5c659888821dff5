-- The counting house, a little temple to money with a golden dinosaur on its dome; and its bags.
local dinosaur = require "lib.dinosaur"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local WALL, ROOF = "ffe9c4", "25b59b"

local function coin(position, rotation, radius)
  return lathe {
    position = position, rotation = rotation, scale = radius, sides = 10, paint = palette.shade(palette.gold, 0.85),
    { 1, -0.12 }, { 1, 0.12, paint = palette.gold }, { 0.75, 0.12, paint = "ffe680" }, { 0, 0.16 },
  }
end

local function window(position, rotation)
  return group {
    position = position, rotation = rotation,
    shapes.plate { points = shapes.rectangle(1.3, 2), round = 0.5, thickness = 0.14, paint = palette.white },
    shapes.plate { points = shapes.rectangle(0.95, 1.65), round = 0.4, thickness = 0.2, paint = palette.sky },
  }
end

return {
  house = Model {
    box { position = { 0, 0, 0.4 }, size = { 8.6, 0.25, 6.4 }, bevel = 0.08, paint = palette.stone },
    box { position = { 0, 0.25, 0.2 }, size = { 8, 0.25, 5.6 }, bevel = 0.08, paint = palette.white },
    box { position = { 0, 0.5, -0.5 }, size = { 7.4, 3.6, 4 }, paint = WALL },
    box { position = { 0, 4.1, -0.5 }, size = { 8, 0.4, 4.6 }, bevel = 0.12, paint = palette.white },
    box { position = { 0, 4.5, -0.5 }, size = { 7.6, 0.7, 4.2 }, taper = { 0.7, 0.7 }, paint = ROOF },
    lathe {
      position = { 0, 5, -0.6 }, sides = 12, paint = WALL,
      { 1.7, 0 }, { 1.7, 0.7, paint = palette.white }, { 1.9, 0.8, paint = stripes { ROOF, palette.shade(ROOF, 1.15) } },
      { 1.6, 1.6 }, { 0.9, 2.2 }, { 0, 2.4 },
    },
    use(dinosaur.raptor {}) { position = { 0, 7.3, -0.6 }, rotation = 60, scale = 0.45, repaint = palette.gold },
    mirror {
      each({ 0.95, 2 }, function(x)
        return lathe { position = { x, 0.5, 2.4 }, sides = 7, paint = palette.white, { 0.36, 0 }, { 0.24, 0.3 }, { 0.22, 2.7 }, { 0.36, 3 } }
      end),
      window({ 2.9, 2.3, 1.5 }, 0), window({ 3.7, 2.3, -0.5 }, 90),
    },
    shapes.roof { position = { 0, 3.5, 1.9 }, rotation = 90, size = { 1.9, 1.4, 5.2 }, paint = topped { top = ROOF, side = palette.white, slope = 0.3 } },
    coin({ 0, 4, 2.9 }, { 90, 0, 0 }, 0.45),
    shapes.plate { position = { 0, 1.6, 1.5 }, points = shapes.rectangle(1.4, 2.4), round = 0.5, thickness = 0.2, paint = palette.woodDark },
  },
  bag = Model {
    lathe {
      sides = 7, jitter = 0.06, paint = "e8c98a",
      { 0.35, 0 }, { 0.56, 0.25 }, { 0.5, 0.65 }, { 0.15, 0.95, paint = palette.red }, { 0.15, 1.05, paint = "e8c98a" }, { 0.3, 1.25 },
    },
    coin({ 0, 0.45, 0.52 }, { 85, 0, 0 }, 0.24),
  },
}
