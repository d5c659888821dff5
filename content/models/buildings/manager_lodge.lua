-- The manager's lodge: a timber house with a veranda, a skull over the door, a lookout and the plans on an easel.
local joinery = require "models.buildings.lib.joinery"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local ROOF, SPIRE = palette.roofs.orange, palette.roofs.teal.snowy

local function window(position, heading)
  return group {
    position = position, rotation = heading,
    box { size = { 1.2, 1.2, 0.12 }, paint = palette.white },
    box { position = { 0, 0.12, 0.04 }, size = { 0.96, 0.96, 0.12 }, paint = palette.sky },
    mirror { box { position = { 0.78, 0, 0 }, size = { 0.34, 1.2, 0.14 }, paint = palette.teal } },
    box { position = { 0, -0.3, 0.15 }, size = { 1.3, 0.3, 0.35 }, paint = palette.woodDark },
    shapes.row(3, { -0.4, 0.05, 0.2 }, { 0.4, 0.05, 0.2 }, shapes.ball {
      radius = 0.2, sides = 4, paint = palette.red,
    }),
  }
end

local house = group {
  position = { 0.9, 0, -0.8 },
  box { size = { 6.6, 0.7, 4.8 }, bevel = 0.1, paint = palette.stone },
  box { position = { 0, 0.7, 0 }, size = { 6.3, 3, 4.5 }, paint = palette.cream },
  mirror {
    each({ -2.2, 2.2 }, function(z) return box {
      position = { 3.1, 0.7, z }, size = { 0.35, 3, 0.35 }, paint = palette.wood,
    } end),
    window({ 1.95, 1.5, 2.25 }, 0), window({ 3.15, 1.5, 0 }, 90),
  },
  box { position = { 0, 0.4, 2.25 }, size = { 1.4, 2.3, 0.16 }, bevel = 0.05, paint = palette.teal },
  joinery.tiledRoof { position = { 0, 3.7, 0 }, size = { 7.2, 1.8, 5.1 }, tiles = ROOF, gable = palette.cream },
  shapes.roof {
    position = { 0, 3.7, 1.6 }, rotation = 90, size = { 2.4, 1.6, 3 },
    paint = topped { top = ROOF.snowy, side = palette.cream, slope = 0.3 },
  },
  use "props/fossils/skull" { position = { 0, 4.3, 2.3 }, scale = 0.62 },
  box { position = { 2, 4.5, -0.9 }, size = { 0.8, 1.9, 0.8 }, bevel = 0.08, paint = palette.stone },
  box { position = { 0, 0, 3.2 }, size = { 6.6, 0.4, 1.7 }, paint = palette.woodLight },
  box { position = { 0, 0, 4.3 }, size = { 2, 0.2, 0.6 }, paint = palette.wood },
  mirror {
    group {
      position = { 0, 0.4, 0 }, scale = { 1, 0.7, 1 },
      props.fence { color = palette.white, spacing = 1, { 1.1, 3.9 }, { 3.1, 3.9 } },
    },
  },
}

local lookout = group {
  position = { -3.2, 0, -1.2 },
  lathe {
    sides = 8, paint = palette.stone,
    { 1.6, 0 }, { 1.5, 0.8, paint = palette.cream }, { 1.3, 4.4, paint = palette.wood }, { 1.8, 4.8 },
    { 1.8, 5.3, paint = palette.woodLight }, { 1.15, 5.3, paint = stripes { palette.sky, palette.glass } },
    { 1.15, 6.5 },
  },
  lathe {
    sides = 8, paint = stripes { SPIRE, palette.shade(SPIRE, 1.12) }, { 1.7, 6.5 }, { 0.7, 7.2 },
    { 0, 8.4 },
  },
  window({ 0, 2.2, 1.35 }, 0),
}

local easel = group {
  position = { -3.4, 0, 2.7 }, rotation = { -18, -15, 0 },
  mirror { shapes.rod { from = { 0.75, 0, 0 }, to = { 0.6, 2.3, 0 }, radius = 0.07, paint = palette.wood } },
  box { position = { 0, 0.9, 0.08 }, size = { 2, 1.4, 0.08 }, paint = palette.navy },
  shapes.torus {
    position = { 0, 1.7, 0.14 }, rotation = { 90, 0, 0 }, radius = 0.42, thickness = 0.05, rows = 3,
    paint = palette.white,
  },
  mirror {
    shapes.rod { from = { 0, 1.7, 0.14 }, to = { 0.4, 1.05, 0.14 }, radius = 0.04, sides = 3, paint = palette.white },
  },
}

return Model { house, lookout, easel }
