-- The plants that dinosaurs knew.

local foliage = require "models.plants.lib.foliage"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local scales = checks { palette.trunk, palette.shade(palette.trunk, 0.8) }

local function horsetail(index)
  local height = 1.1 + 0.35 * (index * 2 % 5)
  return lathe {
    sides = 4, open = true, rotation = { 8, 0, 0 }, paint = bands { palette.leafLight, palette.leafDark },
    { 0.12, 0 }, { 0.12, height * 0.45 }, { 0.14, height * 0.55 }, { 0.1, height, paint = palette.thatch },
    { 0, height + 0.5 },
  }
end

return {
  ground = Model {
    foliage.rosette { count = 7, length = 1.5, width = 0.3, rise = 0.85, tip = 0.4, color = palette.leaf },
  },
  broad = Model {
    foliage.rosette { count = 5, length = 1.9, width = 0.62, rise = 1.2, tip = 0.7, color = palette.leafDark },
    shapes.rod { from = { 0, 0, 0 }, to = { 0, 1.3, 0 }, radius = 0.08, sides = 3, paint = palette.leaf },
    lathe { sides = 5, paint = bands { palette.yellow, palette.red }, { 0, 1.1 }, { 0.3, 1.5 }, { 0, 2.2 } },
  },
  tree = Model {
    lathe { sides = 6, open = true, paint = scales, { 0.5, 0 }, { 0.32, 1 }, { 0.3, 2.1 }, { 0.42, 3.2 } },
    foliage.rosette {
      position = { 0, 3.1, 0 }, count = 11, length = 2.5, width = 0.34, rise = 0.95, tip = 0.1,
      color = palette.leafLight, seed = 2,
    },
    shapes.ball { position = { 0, 3.35, 0 }, radius = 0.36, sides = 5, paint = palette.leafDark },
  },
  cycad = Model {
    lathe { sides = 7, open = true, paint = scales, { 0.55, 0 }, { 0.78, 0.45 }, { 0.7, 0.95 }, { 0.3, 1.35 } },
    foliage.rosette {
      position = { 0, 1.2, 0 }, count = 9, length = 2, width = 0.3, rise = 0.7, tip = 0.6,
      color = palette.leafDark, seed = 3,
    },
    lathe { sides = 5, paint = bands { palette.orange, palette.yellow }, { 0.2, 1.3 }, { 0.36, 1.8 }, { 0, 2.35 } },
  },
  horsetails = Model { shapes.around(5, 0.35, horsetail) },
}
