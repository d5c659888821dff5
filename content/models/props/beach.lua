-- What lies about on the sand.
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local SAND = palette.shade(palette.edging, 1.05)

local function tower(radius, height)
  return lathe {
    sides = 6, paint = SAND, { radius, 0 }, { radius * 0.8, height }, { radius, height }, { 0, height + radius },
  }
end

return {
  starfish = Model { extrude { points = shapes.star(0.6, 0.24), height = 0.16, paint = palette.orange } },
  shell = Model {
    lathe {
      sides = 6, arc = { -70, 70 }, paint = stripes { palette.pink, palette.white }, { 0.7, 0.05 }, { 0.4, 0.24 },
      { 0, 0.1 },
    },
  },
  crab = Model {
    paint = palette.red,
    shapes.ball { position = { 0, 0.25, 0 }, radius = 0.4, sides = 6, scale = { 1.2, 0.6, 0.9 } },
    mirror {
      shapes.ball { position = { 0.55, 0.35, 0.45 }, radius = 0.2, sides = 4 },
      shapes.ball { position = { 0.15, 0.55, 0.22 }, radius = 0.1, sides = 4, paint = palette.white },
      each(3, function(leg)
        return shapes.rod { from = { 0.3, 0.25, 0 }, to = { 0.8, 0, 0.4 - leg * 0.25 }, radius = 0.06, sides = 3 }
      end),
    },
  },
  castle = Model {
    box { size = { 1.3, 0.5, 1.3 }, paint = SAND }, tower(0.45, 1.1), shapes.around(4, 0.85, tower(0.28, 0.65)),
    group { position = { 0, 1.3, 0 }, scale = 0.25, props.flag(palette.red) },
  },
  towel = Model {
    shapes.row(5, { 0, 0, -0.9 }, { 0, 0, 0.9 }, function(index)
      return box { size = { 1.2, 0.12, 0.45 }, paint = index % 2 == 1 and palette.blue or palette.white }
    end),
  },
  ball = Model {
    shapes.ball {
      position = { 0, 0.42, 0 }, rotation = { 30, 0, 20 }, radius = 0.45, sides = 8,
      paint = stripes { palette.red, palette.white, palette.blue, palette.yellow },
    },
  },
}
