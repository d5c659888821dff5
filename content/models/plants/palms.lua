-- Palms, from knee-high to eight units.

local foliage = require "models.plants.lib.foliage"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local function palm(look)
  local height, lean, reach = look.height, look.lean, look.reach
  local top = { 0, height, lean }
  return group {
    position = look.position, rotation = look.rotation,
    loft {
      sides = 5, smooth = 3, paint = bands { palette.trunk, palette.shade(palette.trunk, 1.2) },
      { 0, -0.1, 0, 0.45 }, { 0, height * 0.5, lean * 0.7, 0.29 }, { 0, height, lean, 0.23 },
    },
    foliage.rosette {
      position = top, count = 7, length = reach, width = reach * 0.21, rise = 0.55, tip = -reach * 0.28,
      color = palette.palm, seed = look.seed,
    },
    foliage.rosette {
      position = top, count = 4, length = reach * 0.62, width = reach * 0.15, rise = 1, tip = reach * 0.22,
      color = palette.leafLight, seed = look.seed + 1,
    },
    look.nuts == true and group {
      position = { 0, height - 0.35, lean },
      shapes.around(3, 0.38, shapes.ball { radius = 0.3, sides = 4, rows = 3, paint = palette.woodDark }),
    },
  }
end

return {
  medium = Model { palm { height = 5.2, lean = 0.5, reach = 2.9, seed = 1 } },
  tall = Model { palm { height = 7, lean = 0.9, reach = 3.2, seed = 3, nuts = true } },
  short = Model { palm { height = 3.2, lean = 0.2, reach = 2.5, seed = 5 } },
  leaning = Model { palm { height = 5, lean = 2.4, reach = 2.9, seed = 7, nuts = true } },
  twin = Model {
    palm { height = 6, lean = 1.5, reach = 2.8, seed = 9, position = { 0, 0, 0.3 } },
    palm { height = 3.9, lean = 1.6, reach = 2.4, seed = 11, position = { 0, 0, -0.3 }, rotation = 170 },
  },
}
