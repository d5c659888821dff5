-- The food stalls, by what they sell. Each is open to the front, and has a giant helping on its roof.
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local function giant(food, y, z)
  return use("foods/" .. food) { position = { 0, y, z }, rotation = { 0, -20, -8 }, scale = 2.7 }
end

local function wares(food)
  return each({ -1.3, -0.8, 1.2 }, function(x)
    return use("foods/" .. food) { position = { x, 1.15, 1 }, scale = 0.65 }
  end)
end

--- A painted kiosk under a striped awning.
local function kiosk(food, color)
  local STRIPES = 7
  return Model {
    box { position = { 0, 0, 1 }, size = { 3.8, 0.95, 0.6 }, bevel = 0.08, paint = color },
    box { position = { 0, 0.95, 1 }, size = { 4.1, 0.15, 0.9 }, bevel = 0.05, paint = palette.cream },
    box { position = { 0, 0, -0.95 }, size = { 3.8, 3.4, 0.9 }, bevel = 0.1, paint = palette.cream },
    mirror { box { position = { 1.8, 0, 0.1 }, size = { 0.2, 0.95, 1.4 }, paint = color } },
    box { position = { 0, 3.3, -0.9 }, size = { 4.2, 0.3, 1.4 }, bevel = 0.1, paint = color },
    shapes.row(STRIPES, { -1.8, 3.3, -0.25 }, { 1.8, 3.3, -0.25 }, function(index)
      return shapes.plate {
        rotation = { -58, 0, 0 }, thickness = 0.08, paint = index % 2 == 1 and color or palette.white,
        { -0.3, 0 }, { -0.3, -0.7 }, { -0.15, -0.92 }, { 0.15, -0.92 }, { 0.3, -0.7 }, { 0.3, 0 },
      }
    end),
    shapes.row(3, { -1.1, 0.48, 1.3 }, { 1.1, 0.48, 1.3 }, shapes.plate {
      points = shapes.star(0.28, 0.14), thickness = 0.06, paint = palette.white,
    }),
    wares(food), giant(food, 3.7, -0.9),
  }
end

--- A round bar of bamboo with a thatched back.
local function juiceBar(food, color)
  local bamboo = stripes { palette.thatch, palette.woodLight }
  return Model {
    lathe {
      sides = 14, arc = { -100, 100 }, paint = bamboo, position = { 0, 0, -0.4 }, { 1.9, 0 }, { 1.9, 0.95 },
      { 1.3, 0.95 }, { 1.3, 0 }, { 1.9, 0 },
    },
    lathe {
      sides = 10, arc = { -100, 100 }, paint = color, position = { 0, 0.95, -0.4 }, { 2.1, 0 }, { 2.1, 0.15 },
      { 1.15, 0.15 }, { 1.15, 0 }, { 2.1, 0 },
    },
    box { position = { 0, 0, -1 }, size = { 3.4, 3, 0.7 }, bevel = 0.1, paint = palette.woodLight },
    lathe {
      sides = 12, jitter = 0.05, position = { 0, 0, -0.9 }, scale = { 1, 1, 0.55 },
      paint = mottled { palette.thatch, amount = 0.1 },
      { 2.4, 2.9 }, { 1.5, 3.5 }, { 1.7, 3.5 }, { 0.6, 4 },
    },
    props.bunting({ -1.9, 2.9, -0.2 }, { 1.9, 2.9, -0.2 }),
    wares(food), giant(food, 3.9, -0.9),
  }
end

return {
  ice_cream = kiosk("ice_cream", palette.pink),
  burger = kiosk("burger", palette.red),
  drumstick = kiosk("drumstick", palette.orange),
  candy_floss = kiosk("candy_floss", palette.purple),
  pineapple = juiceBar("pineapple", palette.green),
  coconut = juiceBar("coconut", palette.sky),
}
