-- What the pets have in their paddocks.
local clay = require "models.figures.lib.clay"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local terrain = require "scenes.park.lib.terrain"

local POND = { 1.15, 2.5 }

return {
  -- Half an eggshell with a door.
  den = Model {
    lathe { sides = 10, paint = palette.white, { 1.1, 0 }, { 1.2, 0.6 }, { 1, 1.4 }, { 0.55, 2.05 }, { 0, 2.25 } },
    shapes.around(5, 0.9, function(index)
      return clay.blob({ 0, 1.35 + index % 2 * 0.2, 0 }, { 0.29, 0.25, 0.13 }, palette.accents[index], { -25, 0, 0 })
    end),
    clay.disc({ 0, 0.45, 0.95 }, { 0.66, 0.8 }, 0.6, palette.wood),
    clay.disc({ 0, 0.42, 0.98 }, { 0.5, 0.66 }, 0.6, palette.ink),
  },
  -- Grass round the edge, where the pets do not wear it away.
  turf = Model {
    extrude { points = shapes.rectangle(7.4, 8.1, { 0, 0.1 }), round = 0.4, paint = palette.meadow },
    terrain.patch({ 3.3, 3.5 }, 4, palette.sand, 0.008),
    shapes.row(4, { -1.9, 0.016, 1.4 }, { 1, 0.016, -0.6 }, function(step)
      return use "props/fossils/footprint" { position = { 0, 0, step % 2 * 0.5 }, rotation = 125, scale = 0.32 }
    end),
  },
  nest = Model {
    shapes.torus {
      position = { 0, 0.15, 0 }, radius = 0.95, thickness = 0.3, rows = 4, sides = 9, jitter = 0.06,
      paint = mottled { palette.thatch },
    },
    group {
      position = { -0.65, 0.15, -0.2 }, rotation = { 0, 0, 14 }, scale = 1.1, props.egg(palette.pink, palette.white),
    },
  },
  trough = Model {
    box { size = { 1.7, 0.5, 0.8 }, taper = 1.15, paint = palette.wood },
    shapes.row(4, { -0.6, 0.55, 0 }, { 0.6, 0.55, 0 }, function(index)
      return clay.blob(nil, 0.28, ({ palette.red, palette.lime, palette.orange, palette.green })[index])
    end),
  },
  bowl = Model {
    lathe { paint = palette.red, { 0.55, 0 }, { 0.48, 0.32 }, { 0.38, 0.3, paint = palette.water }, { 0, 0.28 } },
  },
  ball = Model {
    clay.blob({ 0, 0.4, 0 }, 0.42, stripes { palette.blue, palette.white, palette.yellow }, { 30, 0, 40 }),
  },
  bone = Model { position = { 0, 0.15, 0 }, props.bone(1) },
  straw = Model {
    shapes.around(6, 0.35, function(index)
      return box {
        rotation = index * 47, size = { 0.08, 0.05, 0.7 },
        paint = palette.shade(palette.thatch, 0.9 + index % 2 * 0.15),
      }
    end),
  },
  stump = Model {
    lathe {
      sides = 9, jitter = 0.05, paint = palette.woodDark, { 1.55, 0 }, { 1.3, 0.3 },
      { 1.3, 0.8, paint = bands { palette.woodLight, palette.wood } }, { 1, 0.8 }, { 0.88, 0.8 }, { 0.52, 0.8 },
      { 0.42, 0.8 }, { 0, 0.8 },
    },
  },
  pond = Model {
    extrude { points = shapes.circle(POND, 14), height = 0.07, paint = palette.water },
    each(shapes.circle(POND, 14), function(point, index)
      return group { position = { point[1], 0, point[2] }, props.rock(0.22 + index % 3 * 0.05, index) }
    end),
  },
}
