-- The park's animals that are no dinosaurs.
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local function chicken(color)
  return Model {
    part "body" {
      pivot = { 0, 0.35, 0 },
      loft {
        sides = 7, paint = color,
        { 0, 1.05, -0.65, 0 }, { 0, 0.7, -0.35, 0.28 }, { 0, 0.6, 0, 0.4 }, { 0, 0.78, 0.3, 0.28 },
        { 0, 1.12, 0.38, 0.22 }, { 0, 1.32, 0.4, 0 },
      },
      shapes.ball { position = { 0, 1.38, 0.4 }, radius = 0.17, scale = { 0.4, 1, 1.3 }, sides = 5, paint = palette.red },
      shapes.rod { from = { 0, 1.1, 0.55 }, to = { 0, 1.05, 0.82 }, radius = 0.09, tip = 0, sides = 4, paint = palette.orange },
      mirror { shapes.ball { position = { 0.16, 1.18, 0.52 }, radius = 0.05, sides = 4, rows = 2, paint = palette.black } },
    },
    mirror {
      part "legR" {
        pivot = { 0.14, 0.35, 0 },
        shapes.rod { from = { 0.14, 0.35, 0 }, to = { 0.14, 0, 0.05 }, radius = 0.05, sides = 3, paint = palette.orange },
      },
    },
  }
end

local HIDE = "4fae4a"
local crocodile = Model {
  part "tail" { pivot = { 0, 0.45, -1 } },
  part "chest" {},
  loft {
    sides = 8, smooth = 2, paint = hide { back = HIDE, belly = palette.cream, stripes = 3 },
    { 0, 0.2, -3.3, 0, part = "tail" }, { 0, 0.35, -2, 0.35, 0.26 }, { 0, 0.45, -0.8, 0.7, 0.4, part = "chest" },
    { 0, 0.5, 0.4, 0.75, 0.45 }, { 0, 0.55, 1.2, 0.58, 0.38 },
  },
  part "jaw" {
    pivot = { 0, 0.55, 1.1 },
    loft { sides = 6, paint = HIDE, { 0, 0.68, 0.9, 0.6, 0.36 }, { 0, 0.62, 1.9, 0.45, 0.2 }, { 0, 0.66, 2.8, 0.42, 0.22 }, { 0, 0.6, 3, 0.2, 0.1 } },
    shapes.eyes { position = { 0.3, 1.05, 1.3 }, radius = 0.25, splay = 35, lift = 15 },
    mirror {
      shapes.row(4, { 0.42, 0.52, 1.7 }, { 0.34, 0.52, 2.75 }, shapes.cone { radius = 0.08, height = -0.22, sides = 3, paint = palette.white }),
    },
  },
  loft {
    sides = 6, paint = topped { top = palette.berry, side = palette.cream, slope = 0.85 },
    { 0, 0.32, 1, 0.55, 0.2 }, { 0, 0.28, 2.8, 0.36, 0.12 },
  },
  shapes.row(5, { 0, 0.75, -1.1 }, { 0, 0.9, 0.6 }, shapes.cone { radius = 0.2, height = 0.35, sides = 4, paint = palette.shade(HIDE, 0.7) }),
  mirror(each({ -0.7, 0.6 }, function(z)
    return loft { sides = 5, paint = HIDE, { 0.5, 0.45, z, 0.25 }, { 1, 0.35, z, 0.2 }, { 1.05, 0.05, z + 0.25, 0.24 } }
  end)),
}

return { white_hen = chicken(palette.white), brown_hen = chicken "d9884a", crocodile = crocodile }
