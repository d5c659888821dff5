-- Bushes and hedges, no taller than a guest.

local foliage = require "models.plants.lib.foliage"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local function bush(color, seed)
  return {
    foliage.clump({ 0, 0.5, 0 }, 0.95, color, seed),
    foliage.clump({ 0.85, 0.3, 0.3 }, 0.62, palette.shade(color, 1.1), seed + 1),
  }
end

local function flowering(color, seed)
  return Model {
    bush(palette.leafDark, seed),
    shapes.around(5, 0, function(index)
      return group {
        position = { 0, 0.45, 0 }, rotation = { index % 2 == 0 and 24 or 52, 0, 0 },
        foliage.bloom({ 0, 0.9, 0 }, 0.25, color),
      }
    end),
  }
end

return {
  round = Model { bush(palette.leaf, 1) },
  light = Model { bush(palette.leafLight, 3) },
  wide = Model { bush(palette.leaf, 5), foliage.clump({ -1, 0.4, -0.2 }, 0.8, palette.leafDark, 7) },
  pink = flowering(palette.pink, 9),
  white = flowering(palette.white, 11),
  red = flowering(palette.red, 13),
  hedge = Model {
    loft {
      sides = 5, ridge = true, paint = mottled { bands { palette.leaf, palette.leafLight }, amount = 0.08 },
      points = each({ 0, 0.72, 0.45, 0.8, 0.45, 0.72, 0 }, function(radius, index)
        return { (index - 4) * 0.52, 0.45, 0, radius }
      end),
    },
  },
}
