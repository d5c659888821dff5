-- The legend pet, a crowned brachiosaurus under a festive blanket; the statue that it once was; and its sanctuary.
local dinosaur = require "lib.dinosaur"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local SIZE = 1.4
local DAIS = { radius = 8.2, height = 0.7 }

local function gem(radius, paint)
  return lathe { sides = 5, paint = paint, { 0, -radius }, { radius, 0 }, { 0, radius * 1.3 } }
end

local crown = group {
  paint = palette.gold,
  shapes.cylinder { radius = 0.55, top = 0.7, height = 0.45, sides = 10 },
  shapes.dome { position = { 0, 0.42, 0 }, radius = 0.5, paint = palette.berry },
  shapes.around(5, 0.6, group {
    shapes.cone { position = { 0, 0.4, 0 }, radius = 0.24, height = 0.6, sides = 4 },
    group { position = { 0, 1.05, 0 }, gem(0.13, palette.white) },
  }),
}

--- An arc of cloth over the back, about the spine.
local function cloth(radius, length, reach, paint)
  return lathe {
    position = { 0, -1.95, 0 }, rotation = { -93, 0, 0 }, sides = 10, arc = { -reach, reach }, open = true,
    twoSided = true, paint = paint,
    { radius - 0.12, -length / 2 }, { radius, -length / 5 }, { radius, length / 5 }, { radius - 0.1, length / 2 },
  }
end

local blanket = group {
  cloth(2.42, 3.1, 92, palette.gold), cloth(2.48, 2.5, 83, palette.red),
  mirror {
    shapes.plate {
      points = shapes.star(0.75, 0.34), thickness = 0.16, position = { 1.95, -0.4, 0 }, rotation = { -38, 90, 0 },
      paint = palette.gold,
    },
    shapes.row(5, { 2.42, -2.3, -1.3 }, { 2.42, -2.2, 1.3 }, gem(0.2, palette.cream)),
  },
}

local living = dinosaur.sauropod {
  color = "4fe6cf", stripe = "36c2e0", accent = palette.gold, scale = SIZE, neck = 1.15, head = 1.3,
  hat = crown, load = blanket,
}

local function obelisk(index)
  return group {
    box { size = { 1.5, 0.5, 1.5 }, bevel = 0.12, paint = palette.stone },
    box { position = { 0, 0.5, 0 }, size = { 1.05, 1.9, 1.05 }, taper = 0.7, bevel = 0.08, paint = palette.cream },
    box { position = { 0, 2.4, 0 }, size = { 1.1, 0.25, 1.1 }, bevel = 0.08, paint = palette.gold },
    group { position = { 0, 3.3, 0 }, gem(0.6, palette.accents[index]) },
  }
end

local sanctuary = Model {
  lathe {
    sides = 24, paint = stripes { palette.stone, palette.shade(palette.stone, 0.92) },
    { DAIS.radius + 1, 0 }, { DAIS.radius + 0.9, 0.35 }, { DAIS.radius, 0.35, paint = palette.cream },
    { DAIS.radius - 0.1, DAIS.height }, { DAIS.radius - 0.9, DAIS.height, paint = palette.gold },
    { DAIS.radius - 1.25, DAIS.height, paint = stripes { "fbe3b4", "f3cf94" } }, { 0, DAIS.height },
  },
  extrude { points = shapes.star(6.6, 3.6, 8), position = { 0, DAIS.height, 0 }, height = 0.03, paint = palette.cream },
  group { rotation = 10, shapes.around(6, DAIS.radius + 0.3, obelisk) },
  -- What is left of its coat of stone.
  group {
    position = { 0, DAIS.height, 0 }, repaint = palette.stone,
    shapes.around(7, 6.2, function(index) return props.rock(0.3 + index % 3 * 0.17, index) end),
  },
}

return {
  living = Model { use(living) { parts = true, position = { 0, DAIS.height, 0 } } },
  petrified = Model {
    use(living) {
      position = { 0, DAIS.height, 0 },
      repaint = mottled { topped { top = palette.moss, side = palette.rock, slope = 0.9 } },
    },
  },
  sanctuary = sanctuary,
}
