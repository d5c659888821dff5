-- A ticket booth is a hatched egg, and one that is not built yet a whole one. The origin is the middle of its lane,
-- which runs along +z; the egg stands beside it.
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local EGG = { 2.3, 0, 0 }
local LANE_LENGTH, LANE_HALF = 10.8, 1.05
local COLORS = { palette.red, palette.blue, palette.yellow, palette.purple, palette.orange, palette.teal }

local nest = shapes.torus {
  position = { 0, 0.14, 0 }, radius = 1.02, thickness = 0.26, rows = 4, sides = 9, jitter = 0.06,
  paint = mottled { palette.thatch },
}

local function spots(count, radius, y, pitch, paint, turn)
  return group {
    rotation = turn,
    shapes.around(count, radius, shapes.cone {
      position = { 0, y, 0 }, rotation = { pitch, 0, 0 }, radius = 0.3, height = 0.09, sides = 6, open = true,
      paint = paint,
    }),
  }
end

--- The broken edge of a shell; it points down if `height` is negative.
local function jags(radius, height)
  return shapes.around(10, radius, box {
    size = { 0.68, math.abs(height), 0.1 }, taper = { 0, 1 }, rotation = { 0, 0, height < 0 and 180 or 0 },
  })
end

local function hatched(color)
  return group {
    position = EGG, paint = palette.cream,
    nest,
    lathe { sides = 10, rotation = 18, { 0.75, 0 }, { 1.08, 0.5 }, { 1.14, 1.05, paint = palette.woodDark } },
    group { position = { 0, 1.05, 0 }, jags(1.04, 0.3) },
    spots(5, 1.07, 0.74, 96, color, 0),
    box { position = { -0.95, 1.15, 0.2 }, size = { 0.6, 0.12, 1 }, paint = palette.wood },
    box { position = { -0.95, 1.27, 0.3 }, size = { 0.34, 0.3, 0.4 }, taper = 0.7, paint = palette.gold },
    mirror { shapes.rod { from = { 0.75, 1, -0.6 }, to = { 0.8, 3, -0.7 }, radius = 0.09, paint = palette.wood } },
    group {
      position = { 0, 3, -0.6 }, rotation = { -24, 0, 0 }, paint = color,
      lathe { sides = 10, rotation = 18, { 1.14, 0 }, { 0.98, 0.6 }, { 0.56, 1.15 }, { 0, 1.35 } },
      jags(1.04, -0.34),
      spots(5, 1.04, 0.32, 76, palette.white, 0), spots(5, 0.76, 0.89, 54, palette.white, 36),
    },
  }
end

local function lane(color)
  local carpet = shapes.rectangle(1.6, LANE_LENGTH + 1.6, { 0, LANE_LENGTH / 2 - 0.6 })
  return {
    extrude { position = { 0, 0.05, 0 }, points = carpet, round = 0.5, grow = 0.12, paint = palette.white },
    extrude { position = { 0, 0.07, 0 }, points = carpet, round = 0.5, paint = palette.mix(color, palette.white, 0.3) },
    mirror {
      props.fence { style = "rope", color = color, spacing = 2.3, { LANE_HALF, 1.5 }, { LANE_HALF, LANE_LENGTH } },
    },
  }
end

local LAWN = shapes.rectangle(3.2, 7.6, { 0, 6.3 })

--- A lane is a lawn with stepping stones until its booth is built.
local lawn = {
  extrude { position = { 0, 0.05, 0 }, points = LAWN, round = 0.4, grow = 0.15, paint = palette.edging },
  extrude { position = { 0, 0.065, 0 }, points = LAWN, round = 0.4, paint = palette.meadow },
  shapes.row(5, { 0, 0.08, 3.5 }, { 0, 0.08, 9.1 }, function(step)
    return extrude {
      position = { step % 2 * 0.4 - 0.2, 0, 0 }, rotation = step * 25, points = shapes.circle(0.55, 6),
      paint = palette.paving,
    }
  end),
}

local booths = {
  unbuilt = Model {
    lawn,
    group { position = EGG, nest, group { scale = 2.7, props.egg("c9f5e4", palette.teal) } },
    shapes.row(5, { -0.88, 0.72, 0.2 }, { 0.88, 0.72, 0.2 }, function(index)
      return box { size = { 0.44, 0.42, 0.14 }, paint = index % 2 == 1 and palette.orange or palette.white }
    end),
    mirror {
      box { position = { 0.8, 0, 0.1 }, size = { 0.14, 1.05, 0.7 }, taper = { 1, 0.1 }, paint = palette.woodDark },
    },
  },
}
for number, color in ipairs(COLORS) do booths["open_" .. number] = Model { hatched(color), lane(color) } end
return booths
