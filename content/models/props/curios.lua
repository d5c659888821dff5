-- What is only found on some of the islands.
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local function crystal(height, tilt)
  return lathe {
    sides = 5, open = true, rotation = { tilt, 0, 0 }, paint = mottled { palette.gem, amount = 0.14 },
    { height * 0.13, -0.1 }, { height * 0.2, height * 0.7, paint = palette.shade(palette.gem, 1.25) }, { 0, height },
  }
end

local function pumpkin(x, z, radius)
  return group {
    position = { x, 0, z }, scale = radius,
    shapes.ball {
      position = { 0, 0.6, 0 }, radius = 1, rows = 4, sides = 10, scale = { 1, 0.75, 1 },
      paint = stripes { "ff8a24", "f0701a" },
    },
    shapes.rod { from = { 0, 1.2, 0 }, to = { 0.15, 1.7, 0 }, radius = 0.16, sides = 4, paint = palette.green },
  }
end

local function glowcap(position, scale)
  return group {
    position = position, scale = scale,
    lathe { sides = 6, open = true, paint = palette.cream, { 0.7, 0 }, { 0.4, 1 }, { 0.4, 3 } },
    lathe {
      sides = 9, paint = palette.blossom, { 2.1, 2.8, paint = palette.gem }, { 1.95, 3.2, paint = palette.blossom },
      { 1.2, 3.9 }, { 0, 4.2 },
    },
    shapes.around(5, 1.3, shapes.cone {
      position = { 0, 3.75, 0 }, rotation = { 35, 0, 0 }, radius = 0.34, height = 0.12, sides = 5, paint = palette.glow,
    }),
  }
end

local function snowball(x, z, radius, flatness)
  return shapes.dome {
    position = { x, 0, z }, radius = radius, scale = { 1, flatness, 1 }, sides = 6, rows = 2, paint = palette.moss,
  }
end

return {
  crystals = Model { crystal(2.5, 4), shapes.around(3, 0.4, function(index) return crystal(1 + index * 0.25, 30) end) },
  pumpkins = Model { pumpkin(0, 0, 0.8), pumpkin(1, 0.6, 0.5) },
  glowcap = Model { glowcap({ 0, 0, 0 }, 1), glowcap({ 1.6, 0, 1 }, 0.4) },
  snowman = Model {
    paint = palette.white,
    shapes.ball { position = { 0, 0.6, 0 }, radius = 0.8, sides = 7 },
    shapes.cylinder { position = { 0, 1.2, 0 }, radius = 0.55, height = 0.22, sides = 7, paint = palette.red },
    shapes.ball { position = { 0, 1.75, 0 }, radius = 0.52, sides = 7 },
    shapes.cone { position = { 0, 2.1, -0.08 }, radius = 0.4, height = 0.7, sides = 6, paint = palette.blue },
    shapes.rod {
      from = { 0, 1.75, 0.4 }, to = { 0, 1.75, 1 }, radius = 0.12, tip = 0, sides = 4, paint = palette.orange,
    },
    mirror {
      shapes.ball { position = { 0.2, 1.93, 0.43 }, radius = 0.08, sides = 4, rows = 2, paint = palette.black },
      shapes.rod { from = { 0.6, 0.9, 0 }, to = { 1.4, 1.5, 0 }, radius = 0.06, sides = 3, paint = palette.woodDark },
    },
  },
  drift = Model { snowball(0, 0, 0.75, 0.5), snowball(0.6, 0.45, 0.45, 0.6) },
  holly = Model {
    lathe { sides = 6, jitter = 0.15, paint = palette.leafDark, { 0.5, 0 }, { 0.62, 0.35 }, { 0.3, 0.7 }, { 0, 0.75 } },
    shapes.around(3, 0.48, shapes.ball {
      position = { 0, 0.55, 0 }, radius = 0.17, sides = 4, rows = 2, paint = palette.red,
    }),
  },
  sapling = Model {
    each(2, function(tier)
      return lathe {
        position = { 0, tier * 0.7 - 0.6, 0 }, scale = 1.25 - tier * 0.27, sides = 6, open = true, paint = palette.leaf,
        { 0.85, 0 }, { 0.42, 0.6, paint = palette.white }, { 0, 1.25 },
      }
    end),
  },
  coral = Model {
    shapes.around(5, 0.1, function(index)
      local height = 1 + index % 3 * 0.3
      return loft {
        sides = 4, paint = index % 2 == 0 and "ff6f91" or "ff9a6b",
        { 0, 0, 0, 0.2 }, { 0, height * 0.5, 0.5, 0.17 }, { 0, height, 0.6, 0.22 }, { 0, height + 0.2, 0.6, 0 },
      }
    end),
  },
  vent = Model {
    lathe {
      sides = 7, jitter = 0.12, paint = mottled { palette.rockDark },
      { 1.3, 0 }, { 0.7, 0.9, paint = palette.lava }, { 0.45, 0.8, paint = palette.yellow }, { 0, 0.85 },
    },
  },
  meteor = Model {
    lathe {
      sides = 8, jitter = 0.08, paint = palette.rock, { 1.6, 0 }, { 1.25, 0.4, paint = palette.gem }, { 0, 0.05 },
    },
    group { position = { 0, 0.2, 0 }, props.rock(0.65, 2, palette.rockDark) },
  },
}
