-- What stands beside the paths.

local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local function lantern(position)
  return lathe {
    position = position, sides = 7,
    { 0.12, 0, paint = palette.teal }, { 0.3, 0.12, paint = palette.glow }, { 0.46, 0.45 }, { 0.38, 0.8 },
    { 0.17, 0.98, paint = palette.teal }, { 0, 1.25 },
  }
end

local lampPost = lathe { sides = 6, open = true, paint = palette.iron, { 0.32, 0 }, { 0.12, 0.55 }, { 0.09, 3 } }

local function plank(y, z, tilt)
  return box {
    position = { 0, y, z }, rotation = { tilt, 0, 0 }, size = { 2.6, 0.12, 0.36 }, paint = palette.woodLight,
  }
end

local function pointer(y, heading, color)
  return shapes.plate {
    position = { 0, y, 0 }, rotation = { 0, heading, 0 }, thickness = 0.28, paint = color,
    { -0.6, -0.26 }, { 0.9, -0.26 }, { 1.3, 0 }, { 0.9, 0.26 }, { -0.6, 0.26 },
  }
end

local function balloon(index)
  local top = { 0, 2.4 + index % 3 * 0.45, 0.6 }
  return {
    shapes.rod { from = { 0, 0.3, 0 }, to = top, radius = 0.025, sides = 3, paint = palette.white },
    shapes.ball { position = top, radius = 0.45, scale = { 1, 1.15, 1 }, sides = 7, paint = palette.accents[index] },
  }
end

return {
  lamp = Model { lampPost, lantern { 0, 2.95, 0 } },
  lamp_double = Model {
    lampPost,
    mirror {
      loft { sides = 4, paint = palette.iron, { 0, 2.6, 0, 0.08 }, { 0.7, 2.7, 0, 0.08 }, { 0.8, 3.1, 0, 0.08 } },
      lantern { 0.8, 3.05, 0 },
    },
  },
  torch = Model {
    lathe {
      sides = 6, paint = bands { palette.wood, palette.thatch },
      { 0.15, 0 }, { 0.12, 1.7 }, { 0.2, 1.9 }, { 0.42, 2.4, paint = palette.woodDark }, { 0, 2.35 },
    },
    props.flame({ 0, 2.3, 0 }, 1.1),
  },
  campfire = Model {
    shapes.around(7, 0.95, function(index) return props.rock(0.32, index) end),
    shapes.around(3, 0, shapes.rod {
      from = { 0, 0.1, 0.7 }, to = { 0, 0.4, -0.2 }, radius = 0.15, paint = palette.woodDark,
    }),
    props.flame({ 0, 0.25, 0 }, 1.4),
  },
  bench = Model {
    plank(0.55, 0.25, 0), plank(0.55, -0.15, 0), plank(1.05, -0.46, 90),
    mirror {
      paint = palette.teal,
      box { position = { 1.05, 0, 0 }, size = { 0.18, 0.55, 0.9 }, taper = { 1, 0.8 } },
      box { position = { 1.05, 0.5, -0.44 }, size = { 0.18, 0.7, 0.16 }, lean = { 0, -0.08 } },
    },
  },
  picnic_table = Model {
    box { position = { 0, 0.95, 0 }, size = { 2.6, 0.15, 1.3 }, paint = palette.woodLight },
    box { position = { 0, 1.1, 0 }, size = { 0.9, 0.02, 1.32 }, paint = palette.red },
    plank(0.5, 1.1, 0), plank(0.5, -1.1, 0),
    mirror {
      paint = palette.wood,
      box { position = { 0.95, 0, 0 }, size = { 0.16, 0.95, 1.3 }, taper = { 1, 0.5 } },
      box { position = { 0.95, 0.35, 0 }, size = { 0.2, 0.15, 2.5 } },
    },
  },
  bin = Model {
    lathe {
      paint = stripes { palette.green, palette.shade(palette.green, 0.88) },
      { 0.36, 0 }, { 0.45, 0.9, paint = palette.white }, { 0.52, 0.92 }, { 0.46, 1.1 },
      { 0.3, 1.14, paint = palette.iron }, { 0, 1 },
    },
  },
  signpost = Model {
    lathe { sides = 5, paint = palette.wood, { 0.15, 0 }, { 0.12, 3.3 }, { 0, 3.5 } },
    pointer(2.8, 8, palette.red), pointer(2, 172, palette.yellow), pointer(1.2, -10, palette.blue),
  },
  signboard = Model {
    mirror { box { position = { 0.9, 0, -0.1 }, size = { 0.2, 1.6, 0.2 }, paint = palette.woodDark } },
    group {
      position = { 0, 1.7, 0 }, rotation = { -35, 0, 0 },
      shapes.plate { points = shapes.rectangle(2.5, 1.6), thickness = 0.2, paint = palette.wood },
      shapes.plate { points = shapes.rectangle(2.1, 1.25), thickness = 0.26, paint = palette.cream },
      use "props/fossils/footprint" {
        position = { 0, 0.08, 0.14 }, rotation = { 90, 0, 0 }, scale = { 0.55, 1, -0.55 }, repaint = palette.orange,
      },
    },
  },
  crate = Model {
    box { size = { 1.05, 1.2, 1.05 }, taper = 0.85, paint = palette.woodLight },
    each({ 0, 0.98 }, function(y)
      return box { position = { 0, y, 0 }, size = { 1.2, 0.18, 1.2 }, paint = palette.wood }
    end),
    shapes.around(4, 0, box { position = { 0.51, 0.18, 0.51 }, size = { 0.18, 0.8, 0.18 }, paint = palette.wood }),
  },
  barrel = Model {
    lathe {
      paint = bands { palette.wood, palette.iron },
      { 0.42, 0 }, { 0.52, 0.3 }, { 0.55, 0.42 }, { 0.55, 0.83 }, { 0.52, 0.95 },
      { 0.42, 1.25, paint = palette.woodLight },
    },
  },
  balloons = Model {
    shapes.cone { radius = 0.3, height = 0.45, sides = 5, paint = palette.iron }, shapes.around(5, 0, balloon),
  },
  deckchair = Model {
    sweep {
      path = { { 0, 1.2, -1.1 }, { 0, 0.45, -0.3 }, { 0, 0.45, 1.2 } }, step = 0.6, open = true, twoSided = true,
      profile = each(6, function(index) return { (index - 3.5) * 0.22, 0 } end),
      paint = stripes { palette.orange, palette.white },
    },
    mirror {
      paint = palette.woodLight,
      shapes.rod { from = { 0.58, 0, 0.3 }, to = { 0.58, 1.25, -1.15 }, radius = 0.07, sides = 4 },
      loft {
        sides = 4, { 0.58, 0, -0.9, 0.07 }, { 0.58, 0.42, -0.4, 0.07 }, { 0.58, 0.42, 1.15, 0.07 },
        { 0.58, 0, 1.25, 0.07 },
      },
    },
  },
}
