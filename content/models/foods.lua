-- What the stalls sell. Each is held at its origin and is about one unit tall.
local foliage = require "models.plants.lib.foliage"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local function straw(color)
  return loft { sides = 3, paint = color, { 0.08, 0.4, 0, 0.04 }, { 0.2, 0.9, 0, 0.04 }, { 0.42, 0.98, 0, 0.04 } }
end

local function scoop(y, radius, color)
  return shapes.ball { position = { 0, y, 0 }, radius = radius, sides = 6, paint = color }
end

return {
  ice_cream = Model {
    lathe { sides = 6, paint = stripes { palette.woodLight, palette.thatch }, { 0, -0.15 }, { 0.23, 0.4 } },
    scoop(0.5, 0.27, palette.pink), scoop(0.8, 0.22, "a8f0d0"), scoop(1.04, 0.08, palette.red),
  },
  burger = Model {
    lathe {
      sides = 8, paint = "f2a94b",
      { 0.3, 0 }, { 0.38, 0.12, paint = "7a4026" }, { 0.42, 0.16 }, { 0.4, 0.27, paint = palette.yellow },
      { 0.46, 0.29, paint = palette.lime }, { 0.43, 0.38, paint = "f2a94b" }, { 0.38, 0.4 }, { 0.3, 0.58 }, { 0, 0.68 },
    },
    shapes.plate {
      position = { 0, 0.66, 0 }, thickness = 0.04, paint = palette.red, { 0, 0 }, { 0.3, 0.2 }, { 0, 0.36 },
    },
  },
  drumstick = Model {
    lathe {
      sides = 6, paint = palette.bone, { 0.06, -0.1 }, { 0.06, 0.25, paint = "c8622e" }, { 0.3, 0.6 }, { 0.26, 0.85 },
      { 0, 0.98 },
    },
    mirror { shapes.ball { position = { 0.07, -0.1, 0 }, radius = 0.1, sides = 4, paint = palette.bone } },
  },
  candy_floss = Model {
    shapes.rod { from = { 0, -0.15, 0 }, to = { 0, 0.4, 0 }, radius = 0.04, sides = 3, paint = palette.white },
    shapes.ball {
      position = { 0, 0.65, 0 }, radius = 0.38, sides = 7, jitter = 0.14, paint = bands { "ffb3dc", "c9b0ff" },
    },
  },
  pineapple = Model {
    lathe {
      sides = 8, paint = checks { palette.yellow, "ffa928" }, { 0.17, 0 }, { 0.29, 0.18 }, { 0.29, 0.4 }, { 0.17, 0.6 },
    },
    shapes.around(5, 0.05, shapes.cone {
      position = { 0, 0.55, 0 }, rotation = { 24, 0, 0 }, radius = 0.1, height = 0.45, sides = 3, paint = palette.green,
    }),
    straw(palette.red),
  },
  coconut = Model {
    lathe {
      sides = 7, paint = palette.woodDark, { 0.15, 0 }, { 0.36, 0.22 }, { 0.32, 0.5, paint = palette.white },
      { 0, 0.46 },
    },
    foliage.bloom({ -0.2, 0.58, 0.1 }, 0.17, palette.pink),
    straw(palette.blue),
  },
}
