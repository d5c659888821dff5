-- The two egg machines: dinosaurs that carry a globe of eggs on their heads, and give them out through their mouths.
local palette = require "lib.palette"
local shapes = require "lib.shapes"
local shell = require "models.eggs.lib.shell"

local GLOBE = { y = 4.55, radius = 1.95 }

-- x, y, z and lean of the eggs in the globe.
local HEAP = {
  { -0.85, 3.2, 0.65, 22 }, { 0.05, 3.1, 1, -4 }, { 0.9, 3.2, 0.6, -26 }, { -0.5, 3.95, 0.2, 14 },
  { 0.45, 3.95, 0.25, -12 }, { -1.05, 4.05, -0.35, 28 }, { 1.05, 4.05, -0.35, -24 }, { 0, 4.65, -0.45, 3 },
}

local function egg(rarity, position, lean, size)
  return group { position = position, rotation = { 0, 0, lean }, scale = size, shell.small(shell.looks[rarity]) }
end

--- Only the far half of the glass is there, so that the eggs show; a gleam stands for the near half.
local function globe(eggs)
  return {
    shapes.ball {
      position = { 0, GLOBE.y, 0 }, radius = GLOBE.radius, sides = 12, rows = 12, arc = { 90, 270 }, open = true,
      twoSided = true, paint = "a4ecff",
    },
    group {
      position = { 0, GLOBE.y, 0 }, rotation = { 90, 0, 0 }, paint = palette.white,
      shapes.torus { radius = GLOBE.radius, thickness = 0.06, sides = 24 },
      shapes.torus { position = { 0, 1, 0 }, radius = 1.5, thickness = 0.09, sides = 5, arc = { 112, 152 } },
    },
    each(HEAP, function(at, index) return egg(eggs[index % #eggs + 1], { at[1], at[2], at[3] }, at[4], 1.25) end),
  }
end

local function mouth(prize)
  return {
    box { position = { 0, 0.62, 1.45 }, size = { 1.9, 1.15, 0.8 }, bevel = 0.25, paint = "5a1a3c" },
    box { position = { 0, 0.38, 1.85 }, size = { 2.2, 0.42, 1.4 }, bevel = 0.16, taper = 1.06 },
    box { position = { 0, 0.74, 2 }, size = { 1.5, 0.12, 0.95 }, bevel = 0.05, paint = palette.pink },
    box { position = { 0, 1.7, 1.6 }, size = { 2.3, 0.62, 1.25 }, bevel = 0.24, taper = 0.9 },
    mirror { shapes.ball { position = { 0.35, 2.12, 2.12 }, radius = 0.1, paint = palette.ink } },
    shapes.row(4, { -0.78, 1.74, 2 }, { 0.78, 1.74, 2 },
               shapes.cone { rotation = { 180, 0, 0 }, radius = 0.17, height = 0.3, paint = palette.white }),
    egg(prize, { 0.3, 1.08, 2.25 }, 65, 0.75),
  }
end

local function crank(trim)
  return {
    shapes.wheel { position = { -1.85, 1.7, 0 }, radius = 0.5, width = 0.3, paint = trim },
    shapes.rod { from = { -1.9, 1.7, 0 }, to = { -2.4, 1.8, 0 }, radius = 0.11, paint = palette.steel },
    shapes.rod { from = { -2.4, 1.75, 0 }, to = { -2.55, 2.9, 0.3 }, radius = 0.1, paint = palette.steel },
    shapes.ball { position = { -2.55, 3, 0.3 }, radius = 0.33, paint = palette.red },
  }
end

local function machine(look)
  return Model {
    paint = look.color,
    lathe {
      sides = 14,
      { 1.7, 0.1 }, { 1.95, 0.6 }, { 1.9, 1.6 }, { 1.55, 2.8, paint = look.trim }, { 1.72, 2.85 }, { 1.72, 3.2 },
      { 1.4, 3.25 },
    },
    shapes.around(12, 1.72, shapes.ball { position = { 0, 3.02, 0 }, radius = 0.1, sides = 6, paint = palette.white }),
    shapes.eyes { position = { 0.8, 2.5, 1.45 }, radius = 0.44, splay = 8 },
    mirror {
      shapes.dome { position = { 1.55, 0, 1.1 }, radius = 0.7, scale = { 1, 0.9, 1.2 } },
      shapes.row(3, { 1.22, 0.12, 1.8 }, { 1.92, 0.12, 1.7 }, shapes.ball { radius = 0.17, paint = palette.cream }),
    },
    loft { smooth = 3, { 1, 0.9, -0.5, 0.8 }, { 2.2, 0.6, -0.4, 0.55 }, { 2.85, 1.1, -0.2, 0.3 }, { 2.9, 1.9, 0, 0 } },
    mouth(look.prize),
    crank(look.trim),
    globe(look.eggs),
    group {
      position = { 0, GLOBE.y + GLOBE.radius - 0.3, 0 }, shapes.dome { radius = 0.95, scale = { 1, 0.5, 1 } }, look.top,
    },
  }
end

local sprout = mirror {
  loft {
    sides = 4, smooth = 3, ridge = true, rotation = { 50, 0, 0 }, paint = palette.lime,
    { 0, 0.3, -0.3, 0.06, 0.06 }, { 0.55, 0.7, -0.7, 0.32, 0.08 }, { 1.25, 0.65, -0.8, 0 },
  },
}

local crown = group {
  position = { 0, 0.3, 0 }, paint = palette.gold,
  shapes.cylinder { radius = 0.62, top = 0.72, height = 0.36, sides = 12 },
  shapes.around(6, 0.56, {
    shapes.cone { position = { 0, 0.3, 0 }, rotation = { 14, 0, 0 }, radius = 0.26, height = 0.6, sides = 4 },
    shapes.ball { position = { 0, 0.9, 0.15 }, radius = 0.11, paint = palette.red },
  }),
}

return {
  normal = machine {
    color = "35d1a0", trim = palette.orange, top = sprout, prize = "normal",
    eggs = { "normal", "normal", "normal", "special" },
  },
  special = machine {
    color = palette.purple, trim = palette.gold, top = crown, prize = "collector",
    eggs = { "collector", "special", "collector", "normal", "special", "special" },
  },
}
