-- Stones, from pebbles to a crag, and fallen wood.

local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local function rock(x, z, radius, seed, paint)
  return group { position = { x, 0, z }, props.rock(radius, seed, paint) }
end

local function pillar(x, z, radius, height, seed)
  return lathe {
    position = { x, 0, z }, sides = 6, jitter = 0.13, seed = seed, rotation = seed * 31,
    paint = mottled { topped { top = palette.moss, side = bands { palette.rockDark, palette.rock }, slope = 0.75 } },
    { radius, -0.3 }, { radius * 0.95, height * 0.4 }, { radius * 0.72, height * 0.93 }, { 0, height },
  }
end

local function timber(radius, length)
  return lathe {
    sides = 7, paint = palette.woodLight,
    { radius * 0.75, 0, paint = mottled { palette.trunk } }, { radius, 0 }, { radius * 0.9, length },
    { radius * 0.7, length, paint = palette.woodLight },
  }
end

return {
  small = Model { rock(0, 0, 0.6, 1) },
  medium = Model { rock(0, 0, 1.1, 2), rock(1.1, 0.5, 0.45, 3, palette.rockDark) },
  large = Model { rock(0, 0, 2, 4), rock(1.9, 0.8, 1, 5, palette.rockDark), rock(-1.2, 1.7, 0.6, 6) },
  mossy = Model {
    rock(0, 0, 1.5, 7, topped { top = palette.moss, side = palette.rock, slope = 0.8 }), rock(-1.4, 0.6, 0.6, 8),
  },
  pebbles = Model { rock(0, 0, 0.35, 9), rock(0.7, 0.2, 0.24, 10, palette.rockDark), rock(0.1, -0.6, 0.2, 11) },
  crag = Model {
    pillar(0, 0, 2.3, 5.5, 1), pillar(2.3, 1, 1.7, 3.4, 2), pillar(-1.4, 1.9, 1.4, 2.1, 3), rock(1, 3, 0.7, 12),
  },
  log = Model {
    group { position = { 0, 0.45, -1.6 }, rotation = { 90, 0, 0 }, timber(0.52, 3.2) },
    shapes.rod { from = { 0, 0.6, 0.3 }, to = { 0.6, 1.3, 0.6 }, radius = 0.18, tip = 0.12, paint = palette.trunk },
  },
  stump = Model { timber(0.65, 0.7) },
}
