-- Money, gold and those who bring it, as shapes for the park and for the offers' pictures.
local palette = require "lib.palette"
local person = require "lib.person"
local shapes = require "lib.shapes"

local riches = {}

local NOTE, DARK_GOLD = "4fd463", "f0a018"

--- Bundles of banknotes, 1.4 long, in a pile that narrows from `wide` to one.
function riches.notes(wide)
  local pile = {}
  for row = 0, wide - 1 do
    for place = 1, wide - row do
      table.insert(pile, group {
        position = { (place - (wide - row + 1) / 2) * 1.45, row * 0.5, 0 }, rotation = (row * 5 + place * 7) % 16 - 8,
        box { size = { 1.4, 0.48, 0.85 }, bevel = 0.05, paint = topped { top = "7ee88a", side = NOTE } },
        box { position = { 0, -0.01, 0 }, size = { 0.36, 0.51, 0.88 }, paint = palette.cream },
      })
    end
  end
  return pile
end

--- A stack of coins, 1 wide.
function riches.coins(count)
  local stack = {}
  for index = 1, count do
    stack[index] = shapes.cylinder {
      position = { math.sin(index * 2.4) * 0.06, (index - 1) * 0.2, math.cos(index * 2.4) * 0.06 },
      radius = 0.5, height = 0.2, sides = 9,
      paint = topped { top = "ffe066", side = index % 2 == 0 and DARK_GOLD or palette.gold },
    }
  end
  return stack
end

--- A tied sack with a seal on its front, 2 tall.
function riches.sack()
  return {
    lathe {
      sides = 9, paint = palette.woodLight,
      { 0.6, 0 }, { 0.95, 0.3 }, { 0.95, 0.85 }, { 0.6, 1.35 }, { 0.28, 1.52, paint = palette.red },
      { 0.28, 1.66, paint = palette.woodLight }, { 0.58, 2 }, { 0, 1.85 },
    },
    shapes.plate { position = { 0, 0.68, 0.93 }, points = shapes.circle(0.38, 10), thickness = 0.14, paint = NOTE },
    shapes.plate { position = { 0, 0.68, 1 }, points = shapes.star(0.26, 0.12), thickness = 0.08, paint = "ffffff" },
  }
end

local function topHat()
  return lathe {
    position = { 0, 0.27, -0.06 }, rotation = { -10, 0, 8 }, sides = 10, paint = "5b3aa8",
    { 0.62, 0 }, { 0.62, 0.06 }, { 0.37, 0.07, paint = palette.gold }, { 0.38, 0.22, paint = "5b3aa8" }, { 0.45, 0.72 },
  }
end

--- A stout old gentleman in a top hat, with a fan of notes in his hand.
function riches.investor()
  return person.shape {
    skin = person.skins.fair, shirt = "7a4fd6", trousers = palette.ink, shoes = palette.black, girth = 1.4, torso = 0.7,
    hair = person.hair.short(palette.white), hat = topHat(),
    face = {
      person.faces.moustache(palette.white),
      shapes.torus {
        position = { 0.17, 0.06, 0.45 }, rotation = { 82, 20, 0 }, radius = 0.13, thickness = 0.025, rows = 3,
        paint = palette.gold,
      },
    },
    wears = {
      box { position = { 0, 0.62, 0.38 }, size = { 0.22, 0.46, 0.12 }, taper = 1.5, paint = palette.white },
      mirror {
        paint = palette.red,
        shapes.rod { from = { 0.2, 1.08, 0.45 }, to = { 0, 1.08, 0.47 }, radius = 0.1, tip = 0.03 },
      },
    },
    holds = each({ -30, 0, 30 }, function(angle)
      return box {
        position = { 0, 0, angle / 900 }, rotation = { 25, 0, angle - 135 }, size = { 0.26, 0.55, 0.03 }, paint = NOTE,
      }
    end),
  }
end

local CLAM_RADIUS, CLAM_RIM = 2, 0.85
riches.CLAM_HINGE = { 0, CLAM_RIM, -1.55 }

--- A fan of ribs that spreads from the hinge; `bulge` is 1 for the lid and -1 for the bowl.
local function shell(bulge)
  local ribs = {}
  for rib = -3, 3 do
    local reach = CLAM_RADIUS * (1.75 - rib * rib * 0.055)
    table.insert(ribs, loft {
      position = riches.CLAM_HINGE, rotation = rib * 16, sides = 6,
      paint = rib % 2 == 0 and palette.pink or "ffb3d6",
      { 0, 0, 0, 0.16 }, { 0, bulge * 0.42, reach * 0.35, 0.3, 0.22 }, { 0, bulge * 0.5, reach * 0.68, 0.44, 0.26 },
      { 0, bulge * 0.24, reach * 0.93, 0.48, 0.24 }, { 0, bulge * 0.08, reach, 0.24, 0.1 },
    })
  end
  return ribs
end

--- The giant clam, with the parts "lid" and "pearl"; `gape` opens it by so many degrees.
function riches.clam(gape)
  local x, y, z = table.unpack(riches.CLAM_HINGE)
  return {
    shell(-1),
    shapes.ball { position = { 0, 0.68, 0.3 }, radius = 1.35, scale = { 1.15, 0.2, 0.95 }, paint = palette.berry },
    part "lid" {
      pivot = riches.CLAM_HINGE,
      group {
        position = riches.CLAM_HINGE, rotation = { -gape, 0, 0 },
        group { position = { -x, -y, -z }, shell(1) },
      },
    },
    part "pearl" {
      pivot = { 0, 0.8, 0.3 },
      shapes.ball { position = { 0, 1.6, 0.3 }, radius = 0.85, sides = 12, rows = 8, paint = "fffaff" },
    },
  }
end

return riches
