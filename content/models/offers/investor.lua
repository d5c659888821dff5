-- The investor, his giant clam and the rock that they share.
local palette = require "lib.palette"
local props = require "lib.props"
local riches = require "models.offers.lib.riches"
local shapes = require "lib.shapes"

local function coral(x, z, color)
  return group {
    position = { x, -0.5, z }, paint = color,
    shapes.around(4, 0, function(index)
      return shapes.rod { from = { 0, 0, 0 }, to = { 0, 0.8 + index * 0.15, 0.5 }, radius = 0.16, tip = 0.11, sides = 5 }
    end),
  }
end

return {
  gentleman = Model { riches.investor() },
  clam = Model { riches.clam(0) },
  rock = Model {
    lathe {
      sides = 11, jitter = 0.05, scale = { 1.15, 1, 0.95 },
      paint = mottled { topped { top = palette.sand, side = palette.rock, slope = 0.9 } },
      { 3.7, -1.4 }, { 3.35, -0.3 }, { 3, 0.1 }, { 0, 0.1 },
    },
    shapes.cylinder { position = { 1.9, 0.1, 1.1 }, radius = 1.1, height = 0.08, sides = 12, paint = palette.gold },
    shapes.cylinder { position = { 1.9, 0.12, 1.1 }, radius = 0.95, height = 0.1, sides = 12, paint = palette.berry },
    group { position = { 0.2, 0.1, 2.1 }, scale = 0.55, rotation = -15, riches.notes(2) },
    group { position = { -1.1, 0.1, 2 }, scale = 0.65, riches.coins(4), group { position = { -1, 0, -0.3 }, riches.coins(2) } },
    group { position = { 2.6, 0.1, -0.8 }, scale = 0.7, rotation = 15, riches.sack() },
    group { position = { -3.2, -1, 2.3 }, props.rock(0.8, 3) },
    group { position = { 0.9, -1.1, 3.7 }, props.rock(0.6, 5) },
    coral(-3.6, 0.7, palette.orange), coral(-1.7, 3.1, palette.purple), coral(3.4, 2, palette.red),
  },
}
