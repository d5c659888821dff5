-- The station of the shuttle, which runs under the island: guests go in at +z and are gone.
local joinery = require "models.buildings.lib.joinery"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local busSign = group {
  position = { 0, 4.3, 1.9 }, rotation = { -30, 0, 0 },
  shapes.plate { points = shapes.rectangle(3, 1.8), round = 0.5, thickness = 0.2, paint = palette.white },
  shapes.plate { points = shapes.rectangle(2.3, 1, { 0, 0.1 }), round = 0.22, thickness = 0.3, paint = palette.orange },
  shapes.row(3, { -0.68, 0.28, 0 }, { 0.68, 0.28, 0 },
    shapes.plate { points = shapes.rectangle(0.52, 0.36), thickness = 0.36, paint = palette.glass }),
  mirror { shapes.plate { points = shapes.circle(0.24, 7, { 0.62, -0.42 }), thickness = 0.38, paint = palette.black } },
}

return Model {
  box { position = { 0, 0, -0.4 }, size = { 6.4, 3.2, 4.2 }, bevel = 0.15, paint = palette.cream },
  box { position = { 0, 0, -0.4 }, size = { 6.55, 0.6, 4.3 }, paint = palette.brick },
  shapes.plate {
    position = { 0, 1.1, 1.7 }, points = shapes.rectangle(2.7, 3.6), round = 1, thickness = 0.24,
    paint = palette.orange,
  },
  shapes.plate {
    position = { 0, 1, 1.7 }, points = shapes.rectangle(2.1, 3.2), round = 0.8, thickness = 0.3, paint = palette.black,
  },
  mirror {
    shapes.plate {
      position = { 2.2, 1.7, 1.7 }, points = shapes.circle(0.56, 8), thickness = 0.14, paint = palette.wood,
    },
    shapes.plate {
      position = { 2.2, 1.7, 1.7 }, points = shapes.circle(0.42, 8), thickness = 0.2, paint = palette.glass,
    },
  },
  joinery.tiledRoof {
    position = { 0, 3.2, -0.5 }, size = { 7.2, 1.5, 4.5 }, tiles = palette.roofs.blue, gable = palette.cream,
  },
  joinery.framed({ -3.2, 1.8, -0.4 }, 90, 1.4, 1.4, palette.glass),
  busSign,
}
