-- The car park's buildings and fittings.
local palette = require "lib.palette"
local parkingSign = require "models.way_in.lib.parking_sign"
local props = require "lib.props"
local shapes = require "lib.shapes"

local THATCH = palette.roofs.thatch.snowy

local function pane(position, width, height)
  return box { position = position, size = { width, height, 0.12 }, paint = palette.glass }
end

return {
  sign = Model {
    shapes.cylinder { radius = 0.13, height = 3.2, sides = 5, paint = palette.steel },
    parkingSign { position = { 0, 3.4, 0.2 }, rotation = { -20, 0, 0 } },
  },
  -- At the head of a place.
  fence = Model {
    group { position = { 0, 0.62, 0 }, rotation = 90, props.bone(1.6) },
    mirror { box { position = { 0.5, 0, 0 }, size = { 0.2, 0.6, 0.2 }, paint = palette.woodDark } },
  },
  barrier_post = Model { box { size = { 0.36, 1.35, 0.6 }, bevel = 0.08, paint = palette.yellow } },
  barrier_arm = Model {
    loft {
      sides = 4, paint = bands { palette.red, palette.white },
      points = each(6, function(index) return { (index - 1) * 0.32, 0, 0, 0.16 } end),
    },
  },
  gatehouse = Model {
    box { size = { 2.2, 2.3, 2.2 }, bevel = 0.12, paint = palette.cream },
    box { size = { 2.32, 0.8, 2.32 }, paint = palette.blue },
    shapes.around(4, 1.08, pane({ 0, 1.05, 0 }, 1.5, 0.85)),
    shapes.roof { position = { 0, 2.3, 0 }, size = { 2.8, 1, 2.8 }, hip = 0.15, paint = palette.roofs.red.snowy },
    shapes.ball { position = { 0, 3.4, 0 }, radius = 0.24, sides = 6, paint = palette.gold },
  },
  watch_tower = Model {
    paint = palette.wood,
    shapes.around(4, 0, group {
      shapes.rod { from = { 1.15, 0, 1.15 }, to = { 0.85, 6.4, 0.85 }, radius = 0.16, paint = palette.woodDark },
      shapes.rod { from = { -1.1, 0.5, 1.1 }, to = { 0.95, 3.7, 0.95 }, radius = 0.09, sides = 4 },
      shapes.rod { from = { 1.1, 0.5, 1.1 }, to = { -0.95, 3.7, 0.95 }, radius = 0.09, sides = 4 },
    }),
    box { position = { 0, 3.8, 0 }, size = { 2.5, 1, 2.5 }, taper = 1.08, bevel = 0.1, paint = palette.woodLight },
    box { position = { 0, 4.15, 0 }, size = { 2.66, 0.3, 2.66 }, paint = palette.blue },
    lathe {
      position = { 0, 6.3, 0 }, paint = stripes { THATCH, palette.shade(THATCH, 0.9) },
      { 1.7, 0 }, { 1.7, 0.2 }, { 0.2, 1.3 }, { 0, 1.4 },
    },
    part "camera" {
      pivot = { 0, 7.7, 0 },
      group {
        position = { 0, 7.75, 0.15 }, rotation = { 16, 0, 0 },
        box { size = { 0.62, 0.58, 1.3 }, bevel = 0.08, paint = palette.white },
        shapes.cylinder {
          position = { 0, 0.29, 0.6 }, rotation = { 90, 0, 0 }, radius = 0.25, height = 0.3, sides = 6,
          paint = palette.ink,
        },
        shapes.ball { position = { 0, 0.66, -0.35 }, radius = 0.13, sides = 5, paint = palette.red },
      },
    },
  },
}
