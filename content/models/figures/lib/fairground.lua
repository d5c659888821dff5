-- The figures of the coaster, the Egg Whirl and the wheel.
local bodies = require "models.figures.lib.bodies"
local clay = require "models.figures.lib.clay"
local heads = require "models.figures.lib.heads"
local palette = require "lib.palette"
local shapes = require "lib.shapes"
local wardrobe = require "models.figures.lib.wardrobe"

local at, blob, ring, spike, stick = clay.at, clay.blob, clay.ring, clay.spike, clay.stick
local WHITE, GOLD, RED = palette.white, palette.gold, palette.red

local figures = {}

figures.Compy = bodies.runner {
  color = "8fdc3c", muzzle = { length = 1.4, width = 0.5 }, spikes = palette.green,
  face = heads.crest(0.9, { palette.green }),
  wears = at({ 0.3, 3, 2.2 }, 1, { -8, 12, 0 }) {
    clay.disc(nil, 1.6, 0.4, "f0a51f"), clay.disc(nil, 1.3, 0.5, GOLD), clay.star({ 0, 0, 0.2 }, 0.9, palette.glow),
  },
}

local function bongo(x, paint)
  return lathe {
    position = { x, 0, 2.5 }, paint = paint,
    { 0.6, 0 }, { 0.95, 1.1, paint = GOLD }, { 1, 1.4, paint = paint }, { 1, 1.7, paint = palette.cream },
    { 0.95, 1.95 }, { 0, 2 },
  }
end

local APE_SKIN = "d9b8a8"
figures.GorillaA = bodies.ape {
  color = "5a5878", belly = APE_SKIN, feet = APE_SKIN, brawn = 0.85, hand = { 2.5, 2.4, 1.8 },
  muzzle = { length = 1.25, width = 0.68, height = 0.36, paint = APE_SKIN },
  face = {
    mirror { blob({ 0.38, 0.2, 0.5 }, { 0.55, 0.58, 0.44 }, APE_SKIN) }, heads.ears({ 1.12, 0, 0 }, 0.34, APE_SKIN),
    blob({ 0, 0.75, -0.15 }, { 0.6, 0.55, 0.7 }),
  },
  hat = loft {
    sides = 5, smooth = 2, paint = palette.yellow, { -0.9, 1.1, 0, 0.05 }, { -0.45, 0.72, 0, 0.22 },
    { 0.3, 0.68, 0, 0.24 }, { 0.9, 1.1, 0, 0.05 },
  },
  collar = wardrobe.garland(0.28, { palette.pink, palette.yellow, RED }),
  wears = { bongo(1.05, RED), bongo(-1.05, palette.teal) },
}

local bolt = shapes.plate {
  thickness = 0.35, paint = palette.yellow, { 0, 0 }, { 1.1, 1.9 }, { 0.45, 1.9 }, { 0.95, 3.2 }, { -0.1, 3.2 },
  { -0.6, 1.35 }, { 0.15, 1.35 },
}

figures.Raptor = bodies.biped {
  color = "2f8cff", spikes = palette.yellow, feet = RED, lift = 1,
  muzzle = { length = 1.7, width = 0.56, teeth = true },
  face = { wardrobe.goggles(GOLD), heads.crest(1.35, { palette.yellow, palette.orange }) },
  collar = wardrobe.scarf(RED, WHITE), right = at({ 0.4, -0.6, 0 }, 1.1, { 0, 0, -14 }) { bolt },
  tail = at(nil, 1, { -50, 0, 0 }) { clay.fan(3, 1.6, 60, { palette.yellow, palette.orange }) },
  stands = {
    blob({ 0, 0.9, 0.2 }, { 1.8, 0.22, 3.3 }, GOLD), wardrobe.wheels(1.3, { -1.5, 1.9 }, 0.45, RED),
    mirror { at({ 0.7, 0.8, -2.7 }, 1, { -85, 0, 0 }) { wardrobe.flame(2) } },
  },
}

figures.Dodo = bodies.bird {
  color = "a9a6e8", belly = WHITE, feet = palette.yellow, plumage = { WHITE, "8580d8" },
  mouth = heads.beak(1.9, 0.42, palette.yellow, true), hat = at({ 0.1, 0.45, 0.1 }, 1.35) { wardrobe.bow(RED) },
  wears = each({
    { 1.2, 2.2, 1.6 }, { 0.1, 1.7, 2 }, { -0.9, 2.4, 1.8 }, { 0.3, 2.8, 2.05 }, { 1.75, 1.9, 0.2 },
  }, function(dot)
    return blob(dot, 0.29, RED)
  end),
}

figures.Oviraptor = bodies.biped {
  color = "ffdd55", feet = palette.orange, mouth = heads.beak(1.45, 0.42, palette.orange, true),
  hat = at({ 0, 0.22, 0 }, 0.85, { 180, 0, 0 }) { wardrobe.eggshell(palette.purple) },
  collar = wardrobe.scarf(palette.teal, WHITE),
  tail = at(nil, 1, { -35, 0, 0 }) { clay.fan(5, 2.2, 100, { palette.teal, palette.purple }) },
  right = at({ 0.2, 0, 0.2 }, 1, { -12, 20, -22 }) {
    stick({ 0, -0.5, 0 }, { 0, 1.2, 0 }, 0.17, palette.woodDark), clay.disc({ 0, 2.2, 0 }, 1.35, 0.3, palette.iron),
    clay.disc({ 0, 2.2, 0.15 }, { 1, 0.88 }, 0.15, WHITE), blob({ 0.1, 2.25, 0.25 }, { 0.45, 0.45, 0.25 }, "ffa51f"),
  },
}

figures.Pachy = bodies.biped {
  color = "c06bff", spikes = GOLD, feet = RED, lift = 1.4, muzzle = { length = 1.2, nose = RED },
  hat = {
    shapes.dome { position = { 0, -0.1, 0 }, radius = 0.8, sides = 10, paint = stripes { GOLD, WHITE } },
    shapes.around(9, 0.8, spike({ 0, -0.1, -0.1 }, { 0, 0.15, 0.32 }, 0.16)),
  },
  collar = at(nil, 1.2) { wardrobe.garland(0.29, { WHITE, palette.teal }) },
  right = at(nil, 1, { 0, 15, -20 }) {
    stick({ 0, -0.5, 0 }, { 0, 2, 0 }, 0.1, WHITE),
    lathe {
      position = { 0, 2.6, 0 }, rotation = { 90, 0, 0 }, sides = 10, paint = checks { RED, WHITE },
      { 0, -0.2 }, { 1.15, -0.15 }, { 1.15, 0.15 }, { 0.6, 0.22 }, { 0, 0.25 },
    },
  },
  stands = lathe {
    sides = 12, paint = stripes { RED, WHITE }, { 0.3, 0 }, { 2.4, 1, paint = GOLD },
    { 2.4, 1.35, paint = palette.teal }, { 0, 1.45 },
  },
}

figures.Protoceratops = bodies.grazer {
  color = "ffab7a", mouth = heads.beak(1.4, 0.46, palette.thatch, true),
  face = heads.frill(1.3, stripes { palette.yellow, RED }, palette.teal, WHITE),
  hat = at({ 0, 0.05, 0.3 }, 0.8) { wardrobe.brimmed(palette.cream, palette.green, 0.95, 0.6) },
  back = {
    box { position = { 0, -0.3, -0.4 }, size = { 2.3, 1.7, 1.9 }, bevel = 0.4, paint = palette.green },
    stick({ -1.4, 1.8, -0.4 }, { 1.4, 1.8, -0.4 }, 0.55, RED),
    mirror {
      box { position = { 1.7, -1.7, 0 }, size = { 0.7, 1.4, 1.5 }, bevel = 0.25, paint = palette.wood },
      blob({ 2.05, -0.7, 0 }, 0.18, GOLD),
    },
  },
}

figures.Brontosaurus = bodies.longneck {
  color = "5cc8f8", spikes = palette.navy,
  hat = {
    wardrobe.beanie(stripes { RED, palette.yellow, palette.green, palette.blue, palette.yellow }, WHITE),
    stick({ 0, 0.5, 0 }, { 0, 1, 0 }, 0.06, palette.iron),
    part "rotor" { position = { 0, 1, 0 }, mirror { blob({ 0.5, 0, 0 }, { 0.52, 0.09, 0.2 }, RED) } },
  },
  collar = { wardrobe.scarf(RED, WHITE), ring({ 0, -0.5, -0.1 }, 1.1, 0.3, stripes { WHITE, RED }) },
  back = shapes.row(3, { 0, 0.3, 0.6 }, { 0, 0, -1 }, blob(nil, { 1, 0.7, 0.8 }, WHITE)),
}

local note = group {
  paint = palette.ink, blob(nil, { 0.24, 0.18, 0.12 }), stick({ 0.19, 0, 0 }, { 0.19, 0.7, 0 }, 0.05),
  stick({ 0.19, 0.68, 0 }, { 0.5, 0.5, 0 }, 0.08),
}

figures.Parasaur = bodies.biped {
  color = "ff6f91", spikes = GOLD, feet = WHITE,
  muzzle = { length = 1.55, width = 0.66, height = 0.25, paint = palette.cream },
  face = {
    loft {
      smooth = 2, paint = GOLD,
      { 0, 0.6, 0.5, 0.2 }, { 0, 1.1, -0.2, 0.24 }, { 0.2, 1.3, -0.9, 0.26 }, { 0.55, 1.7, -0.9, 0.3 },
      { 0.75, 1.9, -0.6, 0.72, paint = "c9801f" }, { 0.76, 1.91, -0.585, 0.58, paint = palette.woodDark },
      { 0.77, 1.92, -0.57, 0 },
    },
    at({ -0.7, 1.5, 0 }, 1, 25) { note },
  },
  collar = { ring(nil, 1, 0.25, palette.navy), mirror { blob({ 1.1, -0.1, 0 }, { 0.5, 0.22, 0.45 }, GOLD) } },
  wears = {
    wardrobe.cape(palette.navy, GOLD),
    lathe {
      position = { 0, 0.9, 2.1 }, rotation = { 14, 0, 0 }, sides = 10, paint = GOLD,
      { 1.25, 0 }, { 1.25, 0.25, paint = stripes { palette.navy, WHITE } }, { 1.25, 1.1, paint = GOLD },
      { 1.25, 1.35, paint = palette.cream }, { 0, 1.36 },
    },
  },
  right = { stick({ 0, 0, 0 }, { 0.7, 1.6, 0.5 }, 0.1, palette.wood), blob({ 0.7, 1.6, 0.5 }, 0.42, WHITE) },
}

return figures
