-- What more than one figure wears or holds. Hats stand on the crown of a head of radius 1, glasses count from its
-- middle, and collars go round a neck of radius 1.
local clay = require "models.figures.lib.clay"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local at, blob, ring = clay.at, clay.blob, clay.ring

local wardrobe = {}

function wardrobe.brimmed(color, band, brim, height)
  return lathe {
    sides = 10, paint = color,
    { brim, -0.04 }, { brim, 0.04 }, { 0.6, 0.1, paint = band }, { 0.61, 0.3, paint = color },
    { height > 0.8 and 0.7 or 0.5, height }, { 0, height + 0.06 },
  }
end

function wardrobe.peakedCap(color, band)
  return {
    lathe { sides = 10, paint = band, { 0.68, -0.05 }, { 0.68, 0.22, paint = color }, { 0.9, 0.46 }, { 0, 0.62 } },
    blob({ 0, 0.04, 0.6 }, { 0.58, 0.07, 0.48 }, palette.black), clay.star({ 0, 0.32, 0.8 }, 0.2),
  }
end

--- A skull cap with a rolled edge.
function wardrobe.beanie(paint, edge)
  return {
    shapes.dome { position = { 0, -0.1, 0 }, radius = 0.84, sides = 10, scale = { 1, 0.85, 1 }, paint = paint },
    ring({ 0, -0.08, 0 }, 0.8, 0.13, edge),
  }
end

function wardrobe.crown(gem)
  return {
    shapes.cylinder { radius = 0.55, top = 0.64, height = 0.34, sides = 10, paint = palette.gold },
    blob({ 0, 0.4, 0 }, { 0.5, 0.36, 0.5 }, gem), blob({ 0, 0.2, 0.6 }, 0.14, gem),
    shapes.around(6, 0.55, {
      clay.spike({ 0, 0.25, 0 }, { 0, 0.9, 0.18 }, 0.22, palette.gold), blob({ 0, 0.88, 0.18 }, 0.1, palette.white),
    }),
  }
end

--- The lower half of an eggshell, of radius 1.
function wardrobe.eggshell(spots)
  return group {
    paint = palette.white,
    lathe { sides = 10, { 0.4, -0.75 }, { 0.85, -0.45 }, { 1, 0 } },
    shapes.around(10, 0.93, shapes.plate { thickness = 0.06, { -0.31, -0.02 }, { 0.31, -0.02 }, { 0, 0.36 } }),
    shapes.around(5, 0.88, blob({ 0, -0.25, 0 }, { 0.18, 0.16, 0.08 }, spots, { 20, 0, 0 })),
  }
end

function wardrobe.bow(paint)
  return group {
    paint = paint, blob(nil, 0.2),
    mirror { loft { sides = 6, { 0, 0, 0, 0.08 }, { 0.55, 0, 0, 0.18, 0.38 }, { 0.72, 0, 0, 0.1, 0.24 } } },
  }
end

--- `lens` is a shape that faces +z.
function wardrobe.glasses(frame, lens, leftLens)
  return {
    at({ 0.52, 0.22, 0.98 }, 1, { -8, 20, 0 }) { lens },
    at({ -0.52, 0.22, 0.98 }, 1, { -8, -20, 0 }) { leftLens or lens },
    clay.stick({ -0.16, 0.28, 1.1 }, { 0.16, 0.28, 1.1 }, 0.06, frame),
    mirror { clay.stick({ 0.88, 0.28, 0.84 }, { 1.08, 0.25, -0.1 }, 0.06, frame) },
  }
end

function wardrobe.rim(paint) return ring(nil, 0.39, 0.06, paint, { 90, 0, 0 }) end

--- Pushed up on the brow.
function wardrobe.goggles(frame)
  return at({ 0, 0.62, 0 }, 1, { -12, 0, 0 }) {
    ring(nil, 0.84, 0.1, palette.iron),
    mirror {
      at({ 0.33, 0.1, 0.78 }, 1, { 62, 16, 0 }) {
        ring(nil, 0.26, 0.1, frame), blob(nil, { 0.26, 0.1, 0.26 }, "8fe6ff"),
      },
    },
  }
end

function wardrobe.scarf(color, other)
  return {
    ring(nil, 1, 0.28, stripes { color, other or color }),
    loft {
      sides = 4, smooth = 2, paint = bands { color, other or color },
      { 0.8, 0, -0.4, 0.1, 0.25 }, { 1.6, 0.1, -1.1, 0.1, 0.34 }, { 2, 0.55, -2, 0.1, 0.38 },
    },
  }
end

--- A string of beads, flowers or fluff, in `paints` by turns.
function wardrobe.garland(size, paints)
  return shapes.around(12, 1.05, function(index) return blob(nil, size, paints[index % #paints + 1]) end)
end

--- For a figure on two legs.
function wardrobe.cape(color, hem)
  return lathe {
    sides = 8, arc = { 75, 285 }, open = true, twoSided = true, paint = hem,
    { 2.75, 1.1 }, { 2.5, 1.5, paint = stripes { color, palette.shade(color, 0.88) } }, { 1.9, 2.8 }, { 1.2, 3.7 },
  }
end

--- Over the back of a figure on four legs.
function wardrobe.blanket(paint, hem)
  return at({ 0, -1.4, 0.2 }, { 1.95, 1.72, 1 }, nil) {
    lathe {
      rotation = { 90, 0, 0 }, sides = 8, arc = { 75, 285 }, open = true, twoSided = true, paint = hem,
      { 0.82, -1.4 }, { 0.92, -1.05, paint = paint }, { 1, -0.35 }, { 1, 0.35 }, { 0.95, 0.95, paint = hem },
      { 0.88, 1.3 },
    },
  }
end

function wardrobe.wheels(x, z, radius, hub)
  return mirror(each(z, function(along)
    return shapes.wheel { position = { x, radius, along }, radius = radius, width = radius * 0.8, hub = hub, sides = 8 }
  end))
end

function wardrobe.flower(petals)
  return { blob({ 0, 0.06, 0 }, 0.14, palette.yellow), shapes.around(5, 0.24, blob(nil, { 0.16, 0.08, 0.18 }, petals)) }
end

--- A half disc that stands on the origin and runs along z, with a rim.
function wardrobe.sail(radius, paint, rim)
  return lathe {
    rotation = { 0, 0, 90 }, scale = radius, sides = 9, arc = { -10, 190 }, paint = paint,
    { 0, -0.14 }, { 0.82, -0.07, paint = rim }, { 1, 0 }, { 0.82, 0.07, paint = paint }, { 0, 0.14 },
  }
end

function wardrobe.flame(length)
  return lathe {
    sides = 6, scale = length, paint = palette.yellow, { 0.15, 0 }, { 0.3, 0.3, paint = palette.orange }, { 0, 1 },
  }
end

return wardrobe
