-- The investor, his giant clam and the rock that they share.
local palette = require "lib.palette"
local props = require "lib.props"
local riches = require "models.offers.lib.riches"
local shapes = require "lib.shapes"

local function coral(x, z, color)
  return group {
    position = { x, -0.5, z }, paint = color,
    shapes.around(5, 0.32, function(index)
      local height = 0.6 + index * 7 % 5 * 0.16
      return lathe {
        rotation = { 12, 0, 0 }, sides = 5,
        { 0.14, 0 }, { 0.24, height }, { 0.17, height, paint = palette.shade(color, 0.55) }, { 0, height - 0.1 },
      }
    end),
  }
end

return {
  gentleman = Model { riches.investor() },
  clam = Model { riches.clam(0) },
  rock = Model {
    lathe {
      position = { -1.6, 0, 0.5 }, sides = 13, jitter = 0.04, scale = { 1.45, 1, 0.85 },
      paint = mottled { topped { top = palette.sand, side = palette.rock, slope = 0.9 } },
      { 3.7, -1.4 }, { 3.35, -0.3 }, { 3, 0.1 }, { 0, 0.1 },
    },
    shapes.cylinder { position = { 0, 0.1, 1.4 }, radius = 1.15, height = 0.08, sides = 12, paint = palette.gold },
    shapes.cylinder { position = { 0, 0.12, 1.4 }, radius = 1, height = 0.1, sides = 12, paint = palette.berry },
    group { position = { 1.4, 0.1, -0.5 }, scale = 0.55, rotation = 15, riches.notes(3) },
    group { position = { -1.6, 0.1, 2.4 }, scale = 0.65, riches.coins(4) },
    group { position = { -2.3, 0.1, 2.7 }, scale = 0.65, riches.coins(2) },
    group { position = { 1.9, 0.1, 0.9 }, scale = 0.7, rotation = 10, riches.sack() },
    group { position = { -5.8, -1, 3 }, props.rock(0.8, 3) },
    group { position = { -0.6, -1.1, 3.9 }, props.rock(0.6, 5) },
    coral(-6.5, 1.2, palette.orange), coral(-3.2, 3.4, palette.purple), coral(1.9, 2.6, palette.red),
  },
}
