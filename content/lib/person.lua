-- People: chunky, big-headed and about 2 tall, with the parts "body", "head", "armR", "armL", "legR" and "legL", which
-- the clips of animations/people.lua move.
--
--   local cook = person.model { shirt = palette.white, hat = person.hats.cap "ff5d5d" }
--   object "Cook" { model(cook), animate "people/idle" }
--
-- Colours: `skin`, `shirt`, `trousers`, `shoes`, `sleeves`, `skirt`, `belt`. Build: `girth` and `headSize` (factors),
-- `torso` (its height). Shapes: `hair`, `hat` and `face` count from the head's middle, `wears` from the ground, and
-- `holds` from the right hand.
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local person = {
  skins = { fair = "ffd9b8", peach = "f7bf94", tan = "d9955f", brown = "a9683d", dark = "7d4a2b" },
  hair = {}, hats = {}, faces = {}, gear = {},
}

person.HIP = 0.55
local HEAD = 0.46

local function bead(position, radius, paint, scale)
  return shapes.ball { position = position, radius = radius, sides = 4, rows = 2, paint = paint, scale = scale }
end

--- A flat mark on the head, so many degrees aside from the nose and above it.
local function mark(aside, above, points, paint)
  return group {
    rotation = { 90 - above, aside, 0 },
    extrude { position = { 0, HEAD + 0.005, 0 }, points = points, paint = paint },
  }
end

--- A cap over the skull, pushed back from the brow.
local function scalp(paint, radius, tilt)
  return lathe {
    rotation = { -(tilt or 48), 0, 0 }, scale = radius or 0.52, paint = paint, open = true,
    { 0.9, -0.2 }, { 0.98, 0.25 }, { 0.62, 0.8 }, { 0, 1 },
  }
end

-- Hair -------------------------------------------------------------------------------------------------------------

function person.hair.short(color) return scalp(color) end

function person.hair.quiff(color)
  return { scalp(color), bead({ 0.08, 0.44, 0.24 }, 0.24, color, { 1.3, 0.8, 1 }) }
end

function person.hair.bun(color)
  return { scalp(color), shapes.ball { position = { 0, 0.55, -0.2 }, radius = 0.22, sides = 5, paint = color } }
end

function person.hair.pigtails(color)
  return {
    scalp(color),
    mirror { shapes.ball { position = { 0.56, 0.08, -0.14 }, radius = 0.22, sides = 5, paint = color } },
  }
end

function person.hair.long(color)
  return { scalp(color), box { position = { 0, -0.6, -0.26 }, size = { 0.9, 0.7, 0.4 }, taper = 0.95, paint = color } }
end

function person.hair.curls(color)
  return shapes.ball { position = { 0, 0.16, -0.26 }, radius = 0.55, sides = 7, jitter = 0.08, paint = color }
end

-- Hats -------------------------------------------------------------------------------------------------------------

function person.hats.cap(color, peak)
  return {
    scalp(color, 0.53, 30),
    box {
      position = { 0, 0.34, 0.5 }, rotation = { -24, 0, 0 }, size = { 0.56, 0.06, 0.38 },
      paint = peak or palette.white,
    },
  }
end

--- A sun hat or, with a narrow brim, an explorer's helmet.
function person.hats.brimmed(color, band, brim)
  return lathe {
    position = { 0, 0.2, -0.08 }, rotation = { -22, 0, 0 }, paint = color, open = true,
    { brim or 0.72, 0 }, { 0.45, 0.08, paint = band or palette.red }, { 0.43, 0.2, paint = color }, { 0.3, 0.4 },
    { 0, 0.44 },
  }
end

--- A hood with a crest, and eyes of its own.
function person.hats.dinoHood(color, crest)
  return {
    scalp(color, 0.57, 42),
    each({ 12, -28, -68 }, function(angle)
      return lathe {
        rotation = { angle, 0, 0 }, scale = { 0.5, 1, 1 }, sides = 4, open = true, paint = crest or palette.yellow,
        { 0.24, 0.48 }, { 0, 0.88 },
      }
    end),
    mirror {
      bead({ 0.27, 0.47, 0.16 }, 0.17, palette.white), bead({ 0.29, 0.53, 0.26 }, 0.09, palette.black),
    },
  }
end

--- A cap with the frill and horns of a triceratops.
function person.hats.horned(color, frill)
  return {
    scalp(color, 0.53, 30),
    shapes.plate {
      position = { 0, 0.36, -0.28 }, rotation = { -30, 0, 0 }, points = shapes.circle({ 0.6, 0.5 }, 7),
      thickness = 0.08, paint = frill or palette.yellow,
    },
    mirror {
      shapes.rod {
        from = { 0.2, 0.38, 0.2 }, to = { 0.28, 0.72, 0.52 }, radius = 0.1, tip = 0, sides = 4, paint = palette.white,
      },
    },
  }
end

-- Faces ------------------------------------------------------------------------------------------------------------

function person.faces.glasses(color)
  return box { position = { 0, -0.03, 0.4 }, size = { 0.66, 0.17, 0.14 }, paint = color or palette.ink }
end

function person.faces.moustache(color)
  return bead({ 0, -0.13, 0.44 }, 0.11, color, { 2.4, 0.8, 0.9 })
end

function person.faces.beard(color)
  return bead({ 0, -0.32, 0.28 }, 0.3, color, { 1.25, 0.9, 0.8 })
end

-- Gear -------------------------------------------------------------------------------------------------------------

function person.gear.backpack(color)
  return {
    box { position = { 0, 0.62, -0.42 }, size = { 0.56, 0.56, 0.34 }, taper = 0.82, paint = color },
    box { position = { 0, 0.66, -0.62 }, size = { 0.36, 0.24, 0.1 }, paint = palette.cream },
  }
end

function person.gear.handbag(color)
  return box { position = { -0.42, 0.45, -0.2 }, size = { 0.18, 0.34, 0.42 }, taper = 0.8, paint = color }
end

function person.gear.camera(depth)
  return {
    box { position = { 0, 0.78, depth }, size = { 0.36, 0.24, 0.16 }, paint = palette.iron },
    bead({ 0, 0.9, depth + 0.1 }, 0.1, palette.glass),
  }
end

function person.gear.tail(color)
  return loft { sides = 4, paint = color, { 0, 0.66, -0.2, 0.24 }, { 0, 0.45, -0.6, 0.17 }, { 0, 0.55, -1, 0 } }
end

function person.gear.apron(color)
  return box { position = { 0, 0.4, 0.3 }, size = { 0.56, 0.62, 0.12 }, taper = 0.7, paint = color }
end

function person.gear.balloon(color)
  return {
    shapes.rod {
      from = { -0.4, 0.9, -0.2 }, to = { -0.6, 2.5, -0.4 }, radius = 0.025, sides = 3, paint = palette.white,
    },
    shapes.ball {
      position = { -0.6, 2.85, -0.4 }, scale = { 1, 1.15, 1 }, radius = 0.42, sides = 6, rows = 4, paint = color,
    },
  }
end

-- The figure -------------------------------------------------------------------------------------------------------

local function face(skin)
  return {
    shapes.ball { radius = HEAD, rotation = 22.5, paint = skin },
    mirror {
      mark(22, 8, shapes.circle({ 0.062, 0.09 }, 6), palette.black),
      mark(42, -12, shapes.circle(0.07, 4), palette.mix(skin, palette.red, 0.45)),
    },
    mark(0, -16, { { -0.12, -0.03 }, { 0.12, -0.03 }, { 0.06, 0.06 }, { -0.06, 0.06 } }, "a3303c"),
  }
end

local function arm(side, look, shoulder)
  local x = 0.3 * look.girth
  local hand = { side * (x + 0.2), shoulder - 0.5, 0.03 }
  return part(side > 0 and "armR" or "armL") {
    pivot = { side * x, shoulder, 0 },
    loft {
      sides = 4, paint = look.sleeves or look.shirt,
      { side * x, shoulder, 0, 0.15 }, { side * (x + 0.13), shoulder - 0.24, 0, 0.14, paint = look.skin },
      { hand[1], hand[2], hand[3], 0.13 },
    },
    side > 0 and look.holds and group { position = hand, look.holds } or false,
  }
end

local DEFAULTS = {
  skin = person.skins.peach, shirt = palette.blue, trousers = palette.navy, shoes = palette.white,
  girth = 1, headSize = 1, torso = 0.6,
}

--- The figure as a shape, to stand in another model.
function person.shape(fields)
  local look, hip = with(DEFAULTS, fields), person.HIP
  local neck, waist = hip + look.torso, 0.36 * look.girth
  local hem = look.skirt and { waist + 0.16, hip - 0.22 } or { waist * 0.9, hip - 0.1 }
  return group {
    mirror {
      part "legR" {
        pivot = { 0, hip, 0 },
        box { position = { 0.17, 0.12, 0 }, size = { 0.22, hip - 0.1, 0.24 }, taper = 1.15, paint = look.trousers },
        box { position = { 0.17, 0, 0.06 }, size = { 0.26, 0.16, 0.4 }, taper = 0.85, paint = look.shoes },
      },
    },
    part "body" {
      pivot = { 0, hip, 0 },
      lathe {
        sides = 6, open = true, scale = { 1, 1, 0.88 }, paint = look.skirt or look.belt or look.trousers,
        hem, { waist, hip + 0.1, paint = look.shirt }, { waist * 0.92, neck - 0.16 }, { 0.12, neck + 0.02 },
      },
      arm(1, look, neck - 0.12), arm(-1, look, neck - 0.12), look.wears or false,
      part "head" {
        pivot = { 0, neck, 0 },
        group {
          position = { 0, neck + 0.38 * look.headSize, 0.02 }, rotation = { -17, 0, 0 }, scale = look.headSize,
          face(look.skin), look.hair or false, look.hat or false, look.face or false,
        },
      },
    },
  }
end

function person.model(fields)
  return Model { person.shape(fields) }
end

return person
