-- Bones, shells and nests.

local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local skull = Model {
  paint = palette.bone,
  loft {
    { 0, 0.9, -1.2, 0.5 }, { 0, 1.05, -0.7, 1, 1.05 }, { 0, 1.05, 0.2, 1, 1 }, { 0, 0.95, 1, 0.75, 0.58 },
    { 0, 0.9, 1.9, 0.68, 0.5 }, { 0, 0.85, 2.25, 0.4, 0.3 },
  },
  box { position = { 0, 0, 0.8 }, size = { 1.2, 0.25, 2.6 }, bevel = 0.1 },
  mirror {
    shapes.ball { position = { 0.58, 1.5, 0.05 }, radius = 0.42, sides = 6, paint = palette.woodDark },
    shapes.ball { position = { 0.26, 1.3, 1.75 }, radius = 0.14, sides = 4, paint = palette.woodDark },
    shapes.row(4, { 0.64, 0.72, 0.8 }, { 0.5, 0.68, 2 },
      shapes.cone { radius = 0.15, height = -0.5, sides = 4, paint = palette.white }),
  },
}

local function rib(z, size)
  return loft {
    position = { 0, 0, z }, scale = { size, size, 1 }, sides = 4, smooth = 2,
    { 0, 2.9, 0, 0.17 }, { 1.3, 2.5, 0, 0.22 }, { 1.9, 1.3, 0.1, 0.2 }, { 1.5, -0.1, 0.2, 0.1 },
  }
end

local function nest(eggs)
  return Model {
    shapes.torus {
      position = { 0, 0.25, 0 }, radius = 1.15, thickness = 0.42, rows = 4, sides = 9, jitter = 0.07,
      paint = mottled { palette.thatch, amount = 0.16 },
    },
    shapes.cylinder { radius = 1.1, height = 0.2, paint = palette.wood },
    shapes.around(#eggs, 0.48, function(index)
      return group {
        position = { 0, 0.15, 0 }, rotation = { 12, 0, 0 }, scale = 1.3, props.egg(table.unpack(eggs[index])),
      }
    end),
  }
end

local SHELL_RINGS = 20

return {
  bone = Model { group { position = { 0, 0.22, 0 }, props.bone(1.8) } },
  bones = Model {
    group { position = { 0, 0.25, 0 }, rotation = 30, props.bone(2.2) },
    group { position = { 0, 0.5, 0 }, rotation = { 10, -50, 0 }, props.bone(1.9) },
  },
  skull = skull,
  ribcage = Model {
    paint = palette.bone,
    loft {
      sides = 5, smooth = 3, paint = bands { palette.bone, palette.shade(palette.bone, 0.88) },
      { 1, 0.1, -7, 0 }, { 0.2, 0.5, -4.6, 0.24 }, { 0, 2.1, -2.4, 0.3 }, { 0, 2.95, 0, 0.34 }, { 0, 2.3, 2.4, 0.3 },
      { 0, 1, 3.9, 0.3 },
    },
    mirror { rib(-2.2, 0.75), rib(-1.1, 0.93), rib(0, 1), rib(1.1, 0.96), rib(2.2, 0.82) },
    use(skull) { position = { 0.2, 0, 4.8 }, rotation = 18 },
  },
  tusks = Model {
    mirror {
      loft {
        sides = 6, smooth = 3, paint = palette.bone,
        { 2.5, 0, 0, 0.5 }, { 2.8, 2, 0, 0.45 }, { 2, 4, 0, 0.32 }, { 0.3, 5.2, 0, 0 },
      },
      group { position = { 2.5, 0, 0 }, props.rock(0.85, 3) },
    },
  },
  ammonite = Model {
    loft {
      sides = 6, paint = bands { palette.bone, palette.woodLight },
      points = each(SHELL_RINGS, function(index)
        local angle, reach = index * 0.56, 1.15 * 0.9 ^ (SHELL_RINGS - index)
        return { reach * math.sin(angle), 0.25, reach * math.cos(angle), reach * 0.42 }
      end),
    },
  },
  footprint = Model {
    extrude {
      height = 0.03, round = 0.2, paint = palette.shade(palette.edging, 0.9),
      { 0, -0.8 }, { 0.45, -0.4 }, { 0.95, 0.7 }, { 0.28, 0.2 }, { 0, 1.15 }, { -0.28, 0.2 },
      { -0.95, 0.7 }, { -0.45, -0.4 },
    },
  },
  egg = Model { group { scale = 1.5, props.egg(palette.cream, palette.green) } },
  nest = nest { { palette.cream, palette.green }, { palette.cream, palette.orange }, { palette.cream, palette.blue } },
  nest_bright = nest {
    { palette.sky, palette.white }, { palette.pink, palette.white }, { palette.yellow, palette.orange },
  },
}
