-- Figures' heads, and what grows on them. The skull is a ball of radius 1 at the origin that looks along +z.
local clay = require "models.figures.lib.clay"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local at, blob, spike = clay.at, clay.blob, clay.spike

local heads = {}

local eye = {
  lathe {
    sides = 10, open = true, paint = palette.white,
    { 0.85, -0.35 }, { 1, 0.1 }, { 0.74, 0.46, paint = palette.black }, { 0.4, 0.63 }, { 0, 0.68 },
  },
  lathe { sides = 6, open = true, position = { 0.16, 0.62, -0.26 }, paint = palette.white, { 0.24, 0 }, { 0, 0.1 } },
}

function heads.eyes(position, radius)
  return mirror { at(position or { 0.45, 0.2, 0.72 }, radius or 0.37, { 80, 23, 0 }) { eye } }
end

heads.asleep = mirror {
  shapes.torus {
    position = { 0.46, 0.2, 0.93 }, rotation = { 86, 25, 0 }, radius = 0.2, thickness = 0.05, rows = 3, sides = 5,
    arc = { -80, 80 }, paint = palette.black,
  },
}

--- A smiling muzzle that reaches to z = `length`. Fields: `length`, `width`, `height`, `paint`, `teeth`, `nose`.
function heads.muzzle(look, muzzle)
  local length, width, height = muzzle.length or 1.35, muzzle.width or 0.66, muzzle.height or 0.34
  local y = height - 0.58
  return {
    loft {
      sides = 8, paint = muzzle.paint,
      { 0, y, 0.3, width * 1.1, height }, { 0, y, length - 0.38, width, height },
      { 0, y, length - 0.12, width * 0.8, height * 0.82 }, { 0, y, length, width * 0.4, height * 0.4 },
    },
    part "jaw" {
      pivot = { 0, -0.55, 0.2 },
      loft {
        position = { 0, -0.6, 0.2 }, rotation = { 13, 0, 0 },
        paint = topped { top = palette.berry, side = muzzle.paint or look.belly, slope = 0.8 },
        { 0, 0, 0, width, 0.22 }, { 0, 0, length - 0.65, width * 0.85, 0.18 }, { 0, 0, length - 0.35, width / 2, 0.1 },
      },
    },
    muzzle.nose and blob({ 0, y + height * 0.65, length - 0.08 }, { 0.2, 0.13, 0.14 }, muzzle.nose)
      or mirror { blob({ width * 0.36, y + height * 0.72, length - 0.16 }, 0.07, palette.shade(look.color, 0.45)) },
    muzzle.teeth == true and mirror {
      shapes.row(length > 1.7 and 4 or 2, { width * 0.85, -0.45, 0.9 }, { width * 0.5, -0.45, length - 0.2 },
        shapes.cone { radius = 0.11, height = -0.3, sides = 4, open = true, paint = palette.white }),
    },
  }
end

--- `hook` bends its tip down.
function heads.beak(length, size, paint, hook)
  return group {
    paint = paint,
    loft {
      sides = 6, { 0, -0.2, 0.6, size }, { 0, -0.18, (0.9 + length) / 2, size * (hook and 1 or 0.62) },
      hook and { 0, -0.3, length - 0.1, size * 0.62 } or { 0, -0.2, length - 0.2, size * 0.2 },
      { 0, hook and -0.85 or -0.22, length, 0 },
    },
    part "jaw" {
      pivot = { 0, -0.45, 0.5 },
      spike({ 0, -0.48, 0.5 }, { 0, -0.7, length - 0.3 }, size * 0.75, palette.shade(paint, 0.85)),
    },
  }
end

local skull = shapes.ball { radius = 1, sides = 12, rows = 7, scale = { 1.08, 0.98, 1 } }
local cheeks = mirror { blob({ 0.84, -0.22, 0.5 }, { 0.22, 0.16, 0.1 }, "ff8fa8", { 10, 58, 0 }) }

--- The head of a `look`, with its `muzzle` or `mouth`, `eyes`, `face` and `hat`.
function heads.of(look, position, size)
  return part "head" {
    position = position, scale = size, rotation = { -6, 0, 0 },
    skull, cheeks, look.eyes or heads.eyes(), look.mouth or heads.muzzle(look, look.muzzle or {}), look.face or false,
    at({ 0, 0.76, -0.1 }, 1, { -10, 0, -8 }) { look.hat or false },
  }
end

--- A shield behind the head, with `knobs` round its rim.
function heads.frill(radius, inner, outer, knobs)
  return at({ 0, 0.45, -0.45 }, radius, { 68, 0, 0 }) {
    lathe { sides = 14, paint = outer, { 0, -0.15 }, { 1, 0 }, { 1, 0.08 }, { 0.8, 0.1, paint = inner }, { 0, 0.1 } },
    each(7, function(index) return group { rotation = 60 + index * 30, blob({ 0, 0.04, 1.02 }, 0.13, knobs) } end),
  }
end

function heads.ears(position, radius, lining)
  local x, y, z = table.unpack(position)
  return mirror {
    blob(position, { radius, radius, radius * 0.4 }),
    blob({ x, y, z + radius * 0.2 }, { radius * 0.65, radius * 0.65, radius * 0.3 }, lining),
  }
end

--- Feathers from the brow to the nape.
function heads.crest(length, paints)
  return at({ 0, 0.6, -0.15 }, 1, { 0, 90, -22 }) { clay.fan(5, length, 95, paints) }
end

return heads
