-- The restroom: three cubicles, 1.9 apart, under a tiled roof on which a young dinosaur has got hold of the paper.
local dinosaur = require "lib.dinosaur"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local PITCH, DEPTH, HEIGHT = 1.9, 3, 3.3
local DOORS = { palette.blue, palette.yellow, palette.pink }

local function cubicle(index)
  return {
    box { position = { 0, 2.45, DEPTH / 2 }, size = { 1.7, 0.85, 0.2 }, paint = DOORS[index] },
    shapes.plate {
      position = { 0, 2.85, DEPTH / 2 + 0.12 }, points = shapes.circle(0.26, 8), thickness = 0.06,
      paint = palette.white,
    },
    box { position = { 0, 0.05, DEPTH / 2 + 0.6 }, size = { 1.4, 0.04, 0.9 }, paint = DOORS[index] },
    shapes.cylinder {
      position = { 0, 0, -0.9 }, radius = 0.3, top = 0.45, height = 0.6, sides = 6, paint = palette.white,
    },
  }
end

local paper = group {
  position = { -1.3, HEIGHT + 2.05, 0 },
  shapes.wheel { radius = 0.75, width = 1.5, paint = palette.white, hub = palette.woodLight },
  sweep {
    path = { { 0, 0.2, 0.72 }, { 0, -0.7, 0.9 }, { 0, -1.35, 1.5 }, { 0, -1.9, 2 } }, step = 0.5, paint = palette.white,
    profile = shapes.rectangle(1.15, 0.05),
  },
}

return Model {
  box { position = { 0, 0, -DEPTH / 2 }, size = { 3 * PITCH, HEIGHT, 0.25 }, paint = palette.cream },
  shapes.row(4, { -1.5 * PITCH, 0, 0 }, { 1.5 * PITCH, 0, 0 }, {
    box { size = { 0.25, HEIGHT, DEPTH + 0.2 }, paint = palette.cream },
    box { size = { 0.35, 0.9, DEPTH + 0.3 }, paint = palette.teal },
  }),
  shapes.row(3, { -PITCH, 0, 0 }, { PITCH, 0, 0 }, cubicle),
  each(3, function(tier)
    return box {
      position = { 0, HEIGHT + (tier - 1) * 0.45, 0 }, size = { 6.9 - tier * 0.5, 0.45, 4.6 - tier * 0.95 },
      taper = { 0.88, 0.66 }, paint = palette.shade(palette.roofs.teal.snowy, 0.85 + tier * 0.1),
    }
  end),
  paper,
  use(dinosaur.raptor { color = palette.lime, scale = 0.42, head = 1.4 }) {
    position = { 1.3, HEIGHT + 1.35, 0 }, rotation = -75,
  },
}
