-- What fossil hunters leave at a dig.
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

return {
  ropes = Model {
    props.fence {
      style = "rope", color = palette.yellow, closed = true, { -3.2, -6.8 }, { 5, -4.5 }, { 3, 8.4 }, { -5.4, 6 },
    },
  },
  tent = Model {
    shapes.roof { size = { 3.6, 2.6, 3.6 }, rotation = 90, paint = palette.orange },
    shapes.plate {
      position = { 0, 0, 1.8 }, thickness = 0.08, paint = palette.woodDark, { -0.8, 0 }, { 0.8, 0 }, { 0, 1.9 },
    },
    shapes.rod { from = { 0, 2.6, -2.1 }, to = { 0, 2.6, 2.1 }, radius = 0.12, paint = palette.cream },
    group { position = { 0, 2.2, -1.6 }, scale = 0.5, props.flag(palette.yellow) },
  },
  spade = Model {
    shapes.dome { radius = 1.1, scale = { 1, 0.6, 1 }, jitter = 0.12, paint = mottled { palette.edging } },
    group {
      position = { 0, 0.45, 0 }, rotation = { 14, 0, 12 },
      box { size = { 0.55, 0.7, 0.08 }, paint = palette.steel },
      shapes.rod { from = { 0, 0.7, 0 }, to = { 0, 2, 0 }, radius = 0.07, paint = palette.wood },
      box { position = { 0, 2, 0 }, size = { 0.5, 0.14, 0.14 }, paint = palette.red },
    },
  },
}
