-- The cars without their wheels and lids, which prefabs/cars.lua adds.
local coachwork = require "models.cars.lib.coachwork"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local tub, headlamps, windscreen, wings = coachwork.tub, coachwork.headlamps, coachwork.windscreen, coachwork.wings
local MIDNIGHT, KHAKI = "45456b", "ffd23f"
local WAIST = 1.21

local function spike(from, to, radius, paint)
  return shapes.rod { from = from, to = to, radius = radius, tip = 0, sides = 4, paint = paint }
end

return {
  limousine = Model {
    tub { length = 4.4, paint = MIDNIGHT, seats = palette.red, sill = palette.gold },
    wings({ 1.35, -1.35 }, MIDNIGHT), headlamps(2.18), windscreen({ 0, 1.18, 0.95 }, palette.gold),
    box { position = { 0, 0.62, 2.2 }, size = { 0.66, 0.62, 0.16 }, taper = 0.85, paint = palette.gold },
    coachwork.stripe(0, 1.05, 2, WAIST, palette.gold),
    spike({ 0, 1.2, 1.95 }, { 0, 1.6, 2.1 }, 0.13, palette.gold),
  },
  roadster = Model {
    tub { length = 4.3, paint = palette.red, bevel = 0.3, sill = palette.white },
    wings({ 1.35 }, palette.red), headlamps(2.08), windscreen({ 0, 1.18, 0.95 }, palette.white, 42),
    mirror {
      coachwork.stripe(0.2, 1, 1.86, WAIST, palette.white),
      box {
        position = { 0.88, 1, -1.5 }, size = { 0.26, 0.7, 1.3 }, taper = { 0.4, 0.2 }, lean = { 0.08, -0.6 },
        paint = palette.red,
      },
    },
  },
  jeep = Model {
    tub { length = 4, paint = KHAKI, bevel = 0.08, seats = palette.wood, sill = palette.iron },
    wings({ 1.3, -1.3 }, palette.iron), headlamps(2, 0.95),
    box { position = { 0, 1.2, 1.48 }, size = { 1.5, 0.16, 0.95 }, taper = 0.9, paint = palette.green },
    loft {
      sides = 4, paint = palette.iron,
      { -0.92, 1.1, -1.55, 0.09 }, { -0.8, 2.3, -1.55, 0.09 }, { 0.8, 2.3, -1.55, 0.09 }, { 0.92, 1.1, -1.55, 0.09 },
    },
    shapes.row(3, { -0.5, 2.48, -1.55 }, { 0.5, 2.48, -1.55 },
      box { size = { 0.3, 0.24, 0.2 }, position = { 0, -0.12, 0 }, paint = palette.orange }),
    shapes.wheel { position = { 0, 1.05, -2.12 }, rotation = 90, radius = 0.46, width = 0.28, sides = 7, hub = KHAKI },
  },
  bubble = Model {
    tub { length = 3.9, paint = palette.pink, bevel = 0.36, seats = palette.white, sill = palette.white },
    shapes.ball { position = { 0, 0.92, 1.3 }, scale = { 0.95, 0.6, 0.8 }, radius = 1, paint = palette.pink },
    mirror(each({ 1.2, -1.2 }, function(z)
      return shapes.dome {
        position = { 0.82, 0.72, z }, scale = { 0.34, 0.55, 0.7 }, radius = 1, sides = 6, rows = 2, open = true,
        paint = palette.white,
      }
    end)),
    headlamps(1.82, 1.1), windscreen({ 0, 1.3, 0.92 }, palette.white),
  },
  surf_van = Model {
    tub { length = 4.3, paint = palette.sky, bevel = 0.16, seats = palette.orange, sill = palette.white },
    box { position = { 0, 1.1, 1.55 }, size = { 2, 0.5, 1.15 }, bevel = 0.18, paint = palette.white },
    box { position = { 0, 1.1, -1.8 }, size = { 2, 0.4, 0.65 }, taper = 0.92, paint = palette.white },
    headlamps(2.13),
    each({ { -0.45, palette.yellow }, { 0.4, palette.red } }, function(board)
      return loft {
        position = { board[1], 1.3, -1.75 }, rotation = { -108, 0, board[1] * -20 }, sides = 4, paint = board[2],
        { 0, 0, 0, 0.3, 0.08 }, { 0, 0, 0.7, 0.46, 0.1, paint = palette.white },
        { 0, 0, 0.95, 0.44, 0.1, paint = board[2] }, { 0, 0, 1.5, 0.3, 0.08 }, { 0, 0, 1.85, 0 },
      }
    end),
  },
  -- It runs on legs of its own; the clips are in prefabs/cars.lua.
  dinosaur = Model {
    paint = palette.green,
    tub { length = 3.4, paint = palette.green, bevel = 0.34, seats = palette.orange, sill = palette.lime },
    part "head" {
      pivot = { 0, 1, 1.3 },
      loft {
        sides = 6, paint = hide { back = palette.green, belly = palette.cream },
        { 0, 0.9, 1.2, 0.6 }, { 0, 1.6, 1.45, 0.42 }, { 0, 2.05, 1.6, 0.56 }, { 0, 2.02, 2.15, 0.48, 0.38 },
        { 0, 1.98, 2.45, 0.26, 0.2 },
      },
      shapes.eyes { position = { 0.36, 2.36, 1.78 }, radius = 0.22 },
    },
    part "tail" {
      pivot = { 0, 0.9, -1.5 },
      loft { sides = 5, { 0, 0.85, -1.5, 0.5 }, { 0, 1.15, -2.05, 0.34 }, { 0, 1.9, -2.4, 0 } },
      spike({ 0, 1.2, -1.65 }, { 0, 1.85, -1.6 }, 0.22, palette.orange),
      spike({ 0, 1.4, -2.05 }, { 0, 1.95, -1.95 }, 0.16, palette.orange),
    },
    mirror(each({ 1, -1 }, function(z)
      return part(z > 0 and "frontR" or "hindR") {
        pivot = { 0.85, 0.9, z },
        lathe {
          position = { 0.85, 0, z }, sides = 5, { 0.34, 0, paint = palette.cream },
          { 0.3, 0.18, paint = palette.green }, { 0.36, 1 },
        },
      }
    end)),
  },
}
