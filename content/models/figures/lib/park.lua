-- The figures whose bonus holds for the whole park, each dressed for its trade.
local bodies = require "models.figures.lib.bodies"
local clay = require "models.figures.lib.clay"
local heads = require "models.figures.lib.heads"
local palette = require "lib.palette"
local shapes = require "lib.shapes"
local wardrobe = require "models.figures.lib.wardrobe"

local at, blob, ring, spike, stick = clay.at, clay.blob, clay.ring, clay.spike, clay.stick
local WHITE, GOLD, RED = palette.white, palette.gold, palette.red

local figures = {}

figures.SushiSpino = bodies.biped {
  color = "5b9bf8", spikes = RED, muzzle = { length = 1.85, width = 0.52, teeth = true },
  hat = {
    shapes.cylinder { radius = 0.55, height = 0.55, paint = WHITE },
    shapes.around(5, 0.36, blob({ 0, 0.75, 0 }, 0.42, WHITE)),
  },
  collar = ring(nil, 1, 0.26, RED),
  back = at({ 0, -0.2, -0.4 }, 1, { -58, 0, 0 }) { wardrobe.sail(3.2, stripes { RED, "ff8a7a" }, palette.yellow) },
  left = at({ -0.9, 0.3, 0.7 }, 1.15, { 12, 25, 0 }) {
    box { size = { 2.5, 0.2, 1.5 }, paint = palette.wood }, blob({ 0, 0.6, 0 }, { 1, 0.5, 0.6 }, WHITE),
    blob({ 0, 1.05, 0 }, { 1.2, 0.32, 0.68 }, "ff8552"),
    box { size = { 0.45, 1.42, 1.38 }, bevel = 0.2, paint = "1f4a3a" },
  },
}

figures.Gallimimus = bodies.runner {
  color = "ffb23e", feet = palette.blue, mouth = heads.beak(1.6, 0.42, palette.orange),
  face = { ring({ 0, 0.62, 0 }, 0.84, 0.15, palette.blue, { -10, 0, 0 }), heads.crest(1.2, { RED, palette.orange }) },
  collar = { ring(nil, 0.95, 0.16, RED, { 25, 0, 0 }), clay.disc({ 0, -1.1, 1.6 }, 0.75, 0.25, GOLD) },
  wears = mirror {
    at({ 1.3, 0.7, 0 }, 1, { -55, 0, -25 }) { group { rotation = 90, clay.fan(3, 1.5, 50, { WHITE }) } },
  },
}

figures.Carnotaurus = bodies.biped {
  color = "f2503f", spikes = palette.iron, muzzle = { length = 1.25, width = 0.75, teeth = true }, lift = 0.5,
  face = {
    wardrobe.goggles(palette.yellow),
    mirror {
      loft { sides = 5, paint = palette.bone, { 0.7, 0.55, 0, 0.28 }, { 1.3, 0.8, 0, 0.2 }, { 1.4, 1.4, 0.1, 0 } },
    },
  },
  right = {
    stick({ 0, -0.5, 0 }, { 0.9, 4.2, 0 }, 0.1, palette.steel),
    each(12, function(index)
      local column, row = (index - 1) // 3, (index - 1) % 3
      return box {
        position = { 0.9 + row * 0.1 + column * 0.5, 2.6 + row * 0.5, 0 }, size = { 0.5, 0.5, 0.1 },
        paint = index % 2 == 0 and WHITE or palette.black,
      }
    end),
  },
  stands = {
    box { position = { 0, 0.4, 0.6 }, size = { 3.6, 1.5, 5 }, bevel = 0.5, taper = 0.9, paint = palette.yellow },
    wardrobe.wheels(1.9, { -1, 2 }, 0.8, RED), mirror { blob({ 0.95, 1.3, 3 }, 0.38, WHITE) },
  },
}

figures.Ankylosaurus = bodies.grazer {
  color = "e8b04c", muzzle = { length = 1.2, width = 0.75 }, hat = wardrobe.peakedCap(palette.navy, GOLD),
  face = mirror { spike({ 0.85, 0.3, -0.3 }, { 1.55, 0.5, -0.6 }, 0.3) },
  tail = blob(nil, { 1, 0.7, 0.8 }, palette.woodDark),
  back = {
    blob({ 0, -0.9, 0.2 }, { 1.95, 1.25, 2.2 }, checks { palette.wood, palette.woodDark }),
    mirror { shapes.row(3, { 1.7, -0.9, 1 }, { 1.5, -0.9, -1 }, spike({ 0, 0, 0 }, { 1.1, 0.3, -0.2 }, 0.4)) },
    lathe {
      position = { 0, 0.2, -0.5 }, rotation = { -14, 0, 0 }, paint = palette.orange,
      { 1.1, 0 }, { 1.1, 0.2 }, { 0.8, 0.2 }, { 0.6, 1, paint = WHITE }, { 0.42, 1.7, paint = palette.orange },
      { 0.16, 2.7 },
    },
  },
}

figures.Stegosaurus = bodies.grazer {
  color = "4fd6b8", feet = palette.pink,
  face = {
    shapes.torus { radius = 1.1, thickness = 0.1, rotation = { -90, 0, 0 }, arc = { -90, 90 }, paint = palette.purple },
    mirror { blob({ 1.08, 0.05, 0 }, { 0.32, 0.5, 0.5 }, palette.pink) },
  },
  tail = mirror { spike({ 0, -0.2, 0.3 }, { 0.9, 0.8, 0 }, 0.25), spike({ 0, -0.5, 0.9 }, { 1.1, 0.4, 0.7 }, 0.25) },
  back = mirror(each({ palette.pink, palette.yellow, palette.purple }, function(cushion, index)
    return at({ 0.4, -0.5 - index * 0.1, 1.3 - index * 0.75 }, 1.15 - index * 0.1, { 26 - index * 28, 0, -18 }) {
      blob({ 0, 1.9, 0 }, { 0.42, 1.35, 1 }, cushion), blob({ 0, 2, 0 }, { 0.55, 0.28, 0.28 }, WHITE),
    }
  end)),
}

figures.Sloth = bodies.ape {
  color = "b98d66", belly = "a9c8ff", eyes = heads.asleep,
  muzzle = { length = 1.15, width = 0.42, height = 0.26, paint = palette.cream, nose = palette.black },
  face = {
    blob({ 0, 0.02, 0.3 }, { 0.92, 0.72, 0.72 }, palette.cream),
    mirror { blob({ 0.52, 0.08, 0.78 }, { 0.38, 0.24, 0.14 }, "8a6242", { 0, 32, -22 }) },
  },
  hat = {
    loft {
      smooth = 2, paint = bands { palette.navy, "a9c8ff" },
      { 0, -0.1, 0, 0.8 }, { 0.15, 0.6, 0, 0.52 }, { 0.8, 0.85, 0, 0.28 }, { 1.3, 0.3, 0.1, 0.08 },
    },
    ring({ 0, -0.08, 0 }, 0.78, 0.15, WHITE), clay.star({ 1.35, 0.05, 0.1 }, 0.34),
  },
  hand = { 1.7, 2.4, 2.1 },
  wears = at({ 0, 1.1, 2 }, 1, { -8, 0, 8 }) {
    box { size = { 3.2, 2.2, 1 }, bevel = 0.4, paint = "c9a6ff" }, clay.star({ 0, 1.1, 0.5 }, 0.7, palette.glow),
  },
}

figures.Maiasaura = bodies.biped {
  color = "ff9ec4", spikes = palette.purple, muzzle = { length = 1.5, width = 0.72, height = 0.24, paint = "ffd9a8" },
  hat = {
    wardrobe.brimmed(palette.thatch, palette.teal, 1.3, 0.55),
    at({ 0.45, 0.35, 0.55 }, 1.2, { 55, 35, 0 }) { wardrobe.flower(WHITE) },
  },
  collar = wardrobe.garland(0.2, { WHITE }),
  right = at({ 0.8, 0.3, 0.5 }, 1.2) {
    wardrobe.eggshell(palette.teal),
    at({ 0, 0.7, 0 }, 0.8, { -8, 15, 0 }) {
      blob(nil, 1, palette.lime), heads.eyes(), blob({ 0, -0.25, 0.85 }, { 0.5, 0.2, 0.4 }, "ffd9a8"),
    },
  },
}

figures.GoldenRex = bodies.biped {
  color = "ffc61f", belly = palette.glow, spikes = WHITE,
  muzzle = { length = 1.55, width = 0.8, height = 0.4, teeth = true },
  hat = wardrobe.brimmed(palette.ink, RED, 1, 1.05),
  face = at({ 0.52, 0.22, 0.98 }, 1, { -8, 22, 0 }) { wardrobe.rim(palette.ink) },
  collar = at({ 0, -0.2, 1.15 }, 0.9) { wardrobe.bow(RED) },
  wears = wardrobe.cape(palette.berry, WHITE),
  right = {
    stick({ 0.3, -2.7, 0.2 }, { 0.3, 1, 0.2 }, 0.14, palette.ink),
    lathe {
      position = { 0.3, 0.8, 0.2 }, sides = 6, paint = checks { "5fe3ff", "c8f6ff" }, { 0, 0 }, { 0.85, 0.9 },
      { 0.5, 1.35 },
    },
  },
  left = at({ 0, 0, 0.3 }, 1, { 0, 20, 15 }) { clay.fan(4, 2.1, 70, { palette.green, palette.go }) },
}

figures.Quetzal = bodies.flyer {
  color = "1fc7b0", wing = RED, feet = GOLD, mouth = heads.beak(2.3, 0.42, GOLD),
  hat = {
    shapes.plate {
      position = { 0, -0.05, 0.1 }, thickness = 0.75, paint = palette.ink,
      { -1.5, 0 }, { -1.4, 0.4 }, { -0.8, 0.5 }, { -0.45, 1.05 }, { 0.45, 1.05 }, { 0.8, 0.5 }, { 1.4, 0.4 },
      { 1.5, 0 },
    },
    box { position = { 0, -0.08, 0.1 }, size = { 3.06, 0.15, 0.82 }, paint = GOLD }, clay.star({ 0, 0.52, 0.5 }, 0.34),
    at({ 0.5, 0.5, -0.2 }, 1, { 0, 0, -35 }) { clay.fan(3, 1.3, 50, { WHITE, RED }) },
  },
  collar = mirror { blob({ 1.1, 0, 0 }, { 0.55, 0.25, 0.5 }, GOLD) },
  wears = at({ 0, 1.9, 1.7 }, 1, { 75, 0, 0 }) {
    ring(nil, 0.95, 0.17, palette.wood), blob(nil, 0.32, GOLD),
    shapes.around(8, 0, stick({ 0, 0, 0 }, { 0, 0, 1.45 }, 0.11, palette.woodLight)),
  },
}

figures.Titanosaur = bodies.longneck {
  color = "a98bff", belly = "f3e8ff", feet = GOLD, spikes = GOLD, hat = at(nil, 1.15) { wardrobe.crown(RED) },
  collar = { wardrobe.garland(0.29, { WHITE }), blob({ 0, -0.55, 1.25 }, { 0.42, 0.55, 0.3 }, "5fe3ff") },
  back = {
    wardrobe.blanket(palette.berry, GOLD),
    at({ 0, 0.2, -0.3 }) {
      shapes.cylinder { radius = 0.9, height = 1.5, paint = WHITE },
      shapes.cone { position = { 0, 1.5, 0 }, radius = 1.25, height = 1.6, paint = stripes { GOLD, RED } },
      shapes.around(4, 0.8, box { position = { 0, 0.5, 0 }, size = { 0.4, 0.7, 0.2 }, paint = palette.navy }),
    },
  },
}

return figures
