-- The figures of the rapids, the volcano's train and the lagoon.
local bodies = require "models.figures.lib.bodies"
local clay = require "models.figures.lib.clay"
local heads = require "models.figures.lib.heads"
local palette = require "lib.palette"
local shapes = require "lib.shapes"
local wardrobe = require "models.figures.lib.wardrobe"

local at, blob, ring, spike, stick = clay.at, clay.blob, clay.ring, clay.spike, clay.stick
local WHITE, GOLD, RED = palette.white, palette.gold, palette.red

local figures = {}

figures.Salamander = bodies.sprawler {
  color = "ffb0c8", feet = palette.yellow, spikes = palette.berry,
  muzzle = { length = 1.1, width = 0.8, height = 0.28 },
  face = mirror { at({ 0.85, 0, -0.2 }, 1, { 0, 0, -82 }) { clay.fan(3, 1.15, 70, { palette.berry }) } },
  hat = wardrobe.brimmed(palette.yellow, palette.orange, 1.05, 0.6),
  back = at({ 0, 0, -0.3 }, 1, { -14, 0, 0 }) {
    stick({ 0, 0, 0 }, { 0, 4.9, 0 }, 0.09, WHITE),
    shapes.dome {
      position = { 0, 3.4, 0 }, radius = 2.1, sides = 10, scale = { 1, 0.55, 1 },
      paint = stripes { palette.blue, WHITE },
    },
  },
}

figures.CrocodileA = bodies.sprawler {
  color = "4fb84a", spikes = palette.goDark, muzzle = { length = 2.3, width = 0.66, height = 0.3, teeth = true },
  hat = {
    wardrobe.brimmed("ecd9a0", palette.woodDark, 1.1, 0.6),
    shapes.around(7, 0.63, spike({ 0, 0.32, 0 }, { 0, 0.08, 0.06 }, 0.08)),
  },
  wears = ring({ 0, 1.9, -1.1 }, 1.6, 0.58, stripes { RED, WHITE, width = 2 }, { 78, 0, 0 }),
  face = at({ 0, 0.18, 1.95 }, 1.1, { 0, 10, 0 }) {
    blob(nil, { 0.26, 0.24, 0.29 }, palette.yellow), blob({ 0, 0.3, 0.14 }, 0.19, palette.yellow),
    spike({ 0, 0.3, 0.25 }, { 0, 0.27, 0.52 }, 0.09, palette.orange),
    mirror { blob({ 0.12, 0.37, 0.25 }, 0.04, palette.black) },
  },
}

figures.Dimetrodon = bodies.sprawler {
  color = "4a72f0", feet = GOLD, spikes = GOLD, muzzle = { length = 1.45, teeth = true },
  hat = wardrobe.peakedCap(WHITE, palette.ink), collar = ring(nil, 0.9, 0.2, WHITE),
  back = at({ 0, 0, -0.4 }, 1, -22) {
    at(nil, { 1, 1.55, 1 }) { wardrobe.sail(2.6, stripes { RED, WHITE }, GOLD) },
    stick({ 0, 0, 0 }, { 0, 5.8, 0 }, 0.17, palette.wood), blob({ 0, 5.9, 0 }, 0.29, GOLD),
    shapes.plate {
      position = { 0, 4.5, 0 }, rotation = 90, thickness = 0.1, paint = palette.teal, { 0, 0 }, { 2.1, 0.6 },
      { 0, 1.2 },
    },
  },
  wears = mirror { ring({ 1.7, 1.7, -1 }, 0.6, 0.22, stripes { RED, WHITE, width = 3 }, { 0, 0, 100 }) },
}

local function shell(y, z, radius, paint, rim)
  return at({ 0, y, z }, { 1, 1, 1.12 }) {
    shapes.dome { radius = radius, sides = 10, rows = 4, paint = paint }, ring(nil, radius, 0.3, rim),
  }
end

figures.Glyptodon = bodies.grazer {
  color = "d9a07a", lift = 0.9, muzzle = { length = 1.3, width = 0.5, nose = palette.black },
  face = heads.ears({ 1, 0.5, -0.1 }, 0.32, palette.pink), tail = blob(nil, 0.6, palette.brick),
  hat = {
    wardrobe.beanie(palette.yellow, palette.orange), stick({ 0, 0.28, 0.5 }, { 0, 0.3, 0.95 }, 0.27, palette.iron),
    blob({ 0, 0.3, 0.95 }, 0.22, WHITE),
  },
  wears = shell(2, -1.2, 2.4, checks { palette.brick, "f0925f" }, palette.woodDark),
  stands = {
    box { position = { 0, 0.6, -0.6 }, size = { 3.8, 0.4, 4.8 }, bevel = 0.15, paint = palette.steel },
    wardrobe.wheels(2, { -2.1, 0.9 }, 0.7, RED),
  },
}

local WOOL = "a8663c"
figures.Mammoth = bodies.grazer {
  color = WOOL, belly = WOOL, tailWidth = 0.3, tail = blob(nil, 0.45, palette.woodDark),
  mouth = {
    loft { smooth = 2, { 0, -0.15, 0.7, 0.36 }, { 0, -0.55, 1.3, 0.27 }, { 0, -0.45, 1.8, 0.2 }, { 0, 0.1, 2, 0.2 } },
    mirror {
      loft {
        sides = 5, smooth = 2, paint = WHITE, { 0.45, -0.5, 0.6, 0.18 }, { 0.8, -0.85, 1.2, 0.17 },
        { 0.95, -0.2, 1.7, 0 },
      },
    },
  },
  face = heads.ears({ 1.25, 0, -0.15 }, 0.62, palette.pink),
  hat = { wardrobe.beanie(bands { palette.teal, WHITE }, WHITE), blob({ 0, 0.8, 0 }, 0.32, RED) },
  back = wardrobe.blanket(checks { RED, WHITE }, palette.teal), collar = wardrobe.scarf(palette.teal, WHITE),
}

figures.TerrorBird = bodies.runner {
  color = "e8384f", belly = WHITE, shanks = GOLD, mouth = heads.beak(2, 0.55, GOLD, true),
  face = { wardrobe.goggles(WHITE), heads.crest(1.3, { palette.ink, palette.navy }) },
  collar = wardrobe.garland(0.4, { WHITE }),
  tail = at(nil, 1, { -40, 0, 0 }) { clay.fan(5, 2.8, 80, { palette.ink, palette.navy }) },
  back = mirror {
    at({ 1.75, -1, -0.9 }, 1, { 22, 0, -12 }) {
      lathe {
        paint = palette.iron, { 0.45, -0.3 }, { 0.6, 0.1, paint = WHITE }, { 0.8, 1.2, paint = palette.blue },
        { 0.8, 1.7, paint = WHITE },
        { 0.7, 2.6, paint = GOLD }, { 0, 3.8 },
      },
      shapes.around(3, 0.5, spike({ 0, 0.8, 0 }, { 0, -0.4, 0.8 }, 0.35, palette.blue)),
      at({ 0, -0.2, 0 }, 1, { 180, 0, 0 }) { wardrobe.flame(2.2) },
    },
  },
}

figures.Turtle = bodies.turtle {
  color = "8fd8a0", muzzle = { length = 1.15, width = 0.6 },
  face = {
    wardrobe.glasses(palette.woodDark, wardrobe.rim(palette.woodDark)),
    mirror { blob({ 0.3, -0.3, 1.1 }, { 0.36, 0.15, 0.15 }, WHITE, { 0, 18, -20 }) },
    mirror { blob({ 0.52, 0.72, 0.66 }, { 0.32, 0.13, 0.16 }, WHITE, { 0, 20, -14 }) },
  },
  wears = shell(1.2, -0.9, 2.3, checks { "2f9e6a", "58b87a" }, palette.thatch),
  back = {
    blob(nil, { 1.3, 0.5, 1.3 }, "f7e3a5"),
    loft {
      sides = 5, paint = bands { palette.wood, palette.woodDark }, { 0, 0, 0, 0.3 }, { 0.2, 1.5, -0.3, 0.24 },
      { 0.1, 3, -0.3, 0.2 },
    },
    at { 0.1, 3, -0.3 } {
      shapes.around(6, 0, loft {
        sides = 4, ridge = true, paint = palette.go, { 0, 0, 0, 0.1 }, { 0, 0.45, 0.9, 0.5, 0.12 }, { 0, -0.3, 1.9, 0 },
      }),
    },
  },
}

figures.Plesiosaur = bodies.swimmer {
  color = "35c8d8", spikes = palette.navy,
  hat = {
    ring(nil, 0.66, 0.13, palette.ink), blob({ 0.1, 0.3, 0 }, { 1.05, 0.32, 1 }, checks { RED, palette.goDark }),
    blob({ 0.1, 0.7, 0 }, 0.25, palette.yellow),
  },
  collar = ring({ 0, -0.6, -0.1 }, 1.45, 0.55, stripes { palette.yellow, palette.orange, width = 2 }, { 12, 0, 0 }),
  back = blob({ 0, 1.1, -0.7 }, 1.15, stripes { RED, WHITE, palette.blue, WHITE, palette.yellow }, { 25, 0, 30 }),
}

figures.Ammonite = bodies.ammonite {
  color = "ff8f9a", whorls = bands { palette.purple, "ffe3f4", palette.sky, "ffe3f4", palette.teal, "ffe3f4" },
  mouth = ring({ 0, -0.35, 0.95 }, 0.12, 0.07, palette.berry, { 100, 0, 0 }),
  collar = wardrobe.garland(0.2, { WHITE, GOLD }),
  hat = at({ -0.15, 0.05, 0.2 }, 0.85, { 10, 0, 18 }) { wardrobe.crown(palette.teal) },
}

return figures
