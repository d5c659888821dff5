-- The figures of the balloons, the drop tower and the cinema.
local bodies = require "models.figures.lib.bodies"
local clay = require "models.figures.lib.clay"
local heads = require "models.figures.lib.heads"
local palette = require "lib.palette"
local shapes = require "lib.shapes"
local wardrobe = require "models.figures.lib.wardrobe"

local at, blob, ring, spike, stick = clay.at, clay.blob, clay.ring, clay.spike, clay.stick
local WHITE, GOLD, RED = palette.white, palette.gold, palette.red

local figures = {}

figures.Archaeopteryx = bodies.bird {
  color = "3f8fe8", belly = palette.yellow, feet = palette.orange, span = 3,
  plumage = { RED, palette.yellow, palette.green, palette.blue }, mouth = heads.beak(1.6, 0.36, palette.orange),
  hat = {
    lathe {
      sides = 6, scale = { 0.85, 1, 1.25 }, paint = palette.goDark, { 0.95, 0 }, { 0.85, 0.25, paint = palette.go },
      { 0.65, 0.2 }, { 0, 0.95 },
    },
    at({ 0.55, 0.2, 0 }, 1, { -25, 0, -22 }) { clay.fan(2, 1.3, 14, { RED }) },
  },
}

local function balloon(x, y, paint)
  return { stick({ 0, 0, 0 }, { x, y - 0.9, -0.8 }, 0.04, WHITE), blob({ x, y, -0.8 }, { 0.85, 1.05, 0.85 }, paint) }
end

figures.Pteranodon = bodies.flyer {
  color = "ff8a4a", wing = palette.yellow, mouth = heads.beak(2.2, 0.4, palette.yellow),
  face = {
    blob({ 0, 0.22, -0.18 }, { 1.14, 0.92, 0.98 }, palette.woodDark), wardrobe.goggles(palette.steel),
    spike({ 0, 0.7, -0.4 }, { 0, 1.6, -1.9 }, 0.42, RED),
  },
  collar = wardrobe.scarf(WHITE),
  back = { balloon(2.6, 4.6, RED), balloon(-2.4, 4.9, palette.blue), balloon(1.1, 5.4, palette.green) },
}

figures.Dragonfly = bodies.dragonfly {
  color = "21d08c", wing = "ffd9f4", rings = { palette.purple, GOLD },
  muzzle = { length = 1.1, width = 0.45, height = 0.25 },
  eyes = heads.eyes({ 0.52, 0.24, 0.66 }, 0.48), hat = at({ 0, 0.1, 0 }, 0.7) { wardrobe.crown(palette.purple) },
  face = mirror {
    stick({ 0.5, 0.7, 0 }, { 1, 1.6, 0.2 }, 0.06, palette.ink), blob({ 1, 1.6, 0.2 }, 0.22, palette.pink),
  },
  collar = wardrobe.garland(0.29, { palette.glow }),
}

figures.Frog = bodies.frog {
  color = "6fd648", belly = palette.glow, feet = palette.orange, lift = 1.7,
  eyes = {
    mirror { blob({ 0.52, 0.82, 0.3 }, { 0.4, 0.48, 0.44 }) },
    at(nil, { 0.85, 1.1, 1 }) { heads.eyes({ 0.64, 0.78, 0.56 }, 0.36) },
  },
  muzzle = { length = 1.12, width = 0.85, height = 0.3 },
  face = mirror { spike({ 0.55, 1.15, 0.2 }, { 0.75, 1.85, 0.1 }, 0.2, RED) },
  stands = {
    loft {
      sides = 4, paint = palette.steel,
      points = each(22, function(index) return {
        math.sin(index * 0.9), 0.15 + index * 0.075, math.cos(index * 0.9), 0.15,
      } end),
    },
    shapes.cylinder { radius = 1.9, height = 0.25, sides = 10, paint = RED },
  },
}

figures.BabyRex = bodies.biped {
  color = "3fcf8a", spikes = palette.orange, muzzle = { length = 1.4, width = 0.76, height = 0.38, teeth = true },
  face = {
    at({ 0, -0.55, 1.4 }) {
      clay.disc(nil, { 0.4, 0.28 }, 0.1, palette.blue),
      ring({ 0, -0.1, 0.18 }, 0.2, 0.06, palette.yellow, { 60, 0, 0 }),
    },
  },
  hat = shapes.row(3, { 0, 0.1, 0.35 }, {
    0, -0.05, -0.55,
  }, spike({ 0, 0, 0 }, { 0, 0.6, -0.1 }, 0.25, palette.orange)),
  wears = at({ 0, 1.9, 0 }, 1.95) { wardrobe.eggshell(palette.orange) },
  right = at(nil, 1, { 0, 0, -22 }) {
    stick({ 0, -0.6, 0 }, { 0, 1.4, 0 }, 0.14, WHITE), blob({ 0, 2, 0 }, 0.9, bands { palette.pink, palette.yellow }),
    ring({ 0, 2, 0 }, 0.92, 0.14, palette.blue),
  },
}

figures.Dilophosaurus = bodies.biped {
  color = "8a5cf0", spikes = palette.lime, feet = GOLD, muzzle = { length = 1.5, width = 0.56, teeth = true },
  face = {
    at({ 0, -0.1, -0.45 }) { clay.fan(13, 2.05, 270, { RED, palette.orange, palette.yellow, palette.orange }) },
    mirror { at({ 0.28, 0.75, 0.1 }, 1, { 0, 0, -16 }) { wardrobe.sail(0.68, palette.lime, palette.yellow) } },
  },
  wears = at({ 0.7, 1.9, 1.8 }, 1, { 0, 8, 62 }) {
    clay.star(nil, 1.55, GOLD), clay.disc({ 0, 0, 0.25 }, 0.42, 0.15, RED),
    box { position = { 0, 0.3, 0.2 }, size = { 0.4, 3, 0.25 }, paint = palette.ink },
    box { position = { 0, 3.2, 0.2 }, size = { 0.7, 0.8, 0.3 }, paint = RED },
  },
}

local function lens(paint)
  return {
    box { position = { 0, -0.33, 0 }, size = { 0.92, 0.68, 0.1 }, paint = WHITE },
    box { position = { 0, -0.22, 0.04 }, size = { 0.68, 0.46, 0.1 }, paint = paint },
  }
end

figures.Iguanodon = bodies.biped {
  color = "9cc95a", spikes = palette.goDark, muzzle = { length = 1.45 },
  face = wardrobe.glasses(WHITE, lens(RED), lens "2fc8ff"),
  left = at({ -0.3, 0.1, 0 }) {
    blob(nil, 0.7), stick({ 0, 0.3, 0 }, { -0.2, 1.3, 0 }, 0.32), spike({ -0.2, 1.3, 0 }, { -0.3, 2, 0 }, 0.32),
  },
  right = at({ 0.5, -0.7, 0.5 }) {
    shapes.cylinder { radius = 0.7, top = 1, height = 1.8, sides = 12, paint = stripes { RED, WHITE } },
    shapes.around(5, 0.62, blob({ 0, 1.95, 0 }, 0.42, palette.glow)), blob({ 0, 2.35, 0 }, 0.5, palette.cream),
  },
}

figures.Triceratops = bodies.grazer {
  color = "ff7ac8", feet = RED, spikes = GOLD, muzzle = { length = 1.35, width = 0.58 },
  face = {
    heads.frill(1.55, stripes { GOLD, palette.glow }, palette.purple, palette.glow),
    mirror { spike({ 0.42, 0.7, 0.35 }, { 0.62, 1.6, 0.85 }, 0.2) }, spike({ 0, 0, 1.1 }, { 0, 0.55, 1.35 }, 0.17),
    clay.star({ 0, 1.95, -0.95 }, 0.55, GOLD, { -15, 0, 0 }),
  },
  collar = wardrobe.garland(0.34, { WHITE, palette.glow }), back = wardrobe.blanket(palette.purple, GOLD),
}

figures.Sabertooth = bodies.grazer {
  color = "ff9a2e", feet = WHITE, tailWidth = 0.4, tail = blob(nil, 0.5, palette.woodDark),
  muzzle = { length = 1.2, width = 0.58, paint = WHITE, nose = palette.berry },
  face = {
    heads.ears({ 0.88, 0.75, -0.05 }, 0.36, palette.pink),
    mirror { spike({ 0.36, -0.4, 1 }, { 0.36, -1.35, 1.1 }, 0.15) },
  },
  hat = {
    wardrobe.beanie(stripes { WHITE, WHITE, palette.navy, WHITE, WHITE }, RED),
    clay.star({ 0, 0.28, 0.76 }, 0.28, RED, { -30, 0, 0 }),
  },
  collar = ring(nil, 1, 0.2, GOLD), back = wardrobe.blanket(palette.navy, RED),
  wears = at({ 0, 3.6, -0.6 }, 1, { 90, 0, 0 }) {
    ring(nil, 3.3, 0.24, GOLD),
    each(9, function(index) return group {
      rotation = 30 + index * 30, at({ 0, 0, 3.3 }, 1, { 90, 0, 0 }) { wardrobe.flame(1.5) },
    } end),
  },
}

return figures
