-- The photo spot: a golden frame for the guest to stand in, and an old camera on its tripod to the front.
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local frame = group {
  position = { 0, 0, -1 },
  mirror {
    box { position = { 2, 0, 0 }, size = { 0.45, 3.6, 0.4 }, bevel = 0.1, paint = palette.gold },
    shapes.plate { position = { 2, 3.6, 0.2 }, points = shapes.star(0.6, 0.3), thickness = 0.25, paint = palette.red },
    group { position = { 2.1, 0, 0.6 }, scale = 1.1, props.egg(palette.cream, palette.purple) },
  },
  box { position = { 0, 3.35, 0 }, size = { 4.2, 0.45, 0.4 }, bevel = 0.1, paint = palette.gold },
  shapes.row(5, { -1.2, 3.85, 0 }, { 1.2, 3.85, 0 }, shapes.ball { radius = 0.16, sides = 4, paint = palette.glow }),
}

local camera = group {
  position = { 0, 0, 3 }, rotation = 180,
  shapes.around(3, 0, shapes.rod {
    from = { 0, 0, 0.65 }, to = { 0, 1.4, 0 }, radius = 0.07, sides = 4, paint = palette.wood,
  }),
  box { position = { 0, 1.35, 0 }, size = { 1.1, 0.75, 0.65 }, bevel = 0.1, paint = palette.red },
  shapes.cylinder {
    position = { 0, 1.72, 0.3 }, rotation = { 90, 0, 0 }, radius = 0.28, height = 0.45, paint = palette.iron,
  },
  box { position = { 0.25, 2.1, 0 }, size = { 0.3, 0.4, 0.25 }, taper = 1.6, paint = palette.glow },
}

return Model {
  extrude { points = shapes.star(1.5, 0.75), position = { 0, 0.06, 0.2 }, paint = palette.pink },
  frame, camera,
}
