-- The body plans of air and water. Their origin is in the body, so that a swimmer's y = 0 is the waterline.

local anatomy = require "lib.dinosaur.anatomy"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local drifters = {}

local function wing(look)
  return part "wingR" {
    pivot = { 0.5, 0.2, 0.4 },
    part "wingTipR" { pivot = { 2.8, 0.5, 0.8 } },
    loft {
      sides = 4, ridge = true, paint = bands { look.accent, palette.shade(look.accent, 0.9) },
      { 0.4, 0.2, -0.15, 1.1, 0.14 }, { 1.6, 0.35, 0.1, 0.95, 0.12 }, { 2.8, 0.5, 0.1, 1.25, 0.12 },
      { 4.2, 0.45, 0.1, 0.65, 0.1, part = "wingTipR" }, { 6, 0.3, -0.5, 0 },
    },
    loft {
      sides = 5, paint = look.color,
      { 0.4, 0.25, 0.8, 0.32 }, { 2.8, 0.52, 1.3, 0.24 },
      { 4.3, 0.47, 0.75, 0.17, part = "wingTipR" }, { 6.1, 0.3, -0.5, 0.04 },
    },
    anatomy.horn({ 2.8, 0.55, 1.4 }, { 2.9, 0.6, 2 }, 0.15),
  }
end

drifters.flyer = { color = palette.red, accent = "ffc46b", saddle = { 0, 0.8, -0.2 }, gait = "flying" }
function drifters.flyer.plan(look)
  return {
    spine = anatomy.spine(look, {
      { 0.2, -3.2, 0.06, part = "tailTip" }, { 0, -2.2, 0.16, part = "tail" }, { 0, -1.2, 0.52, part = "body" },
      { 0, 0.2, 0.85 }, { 0.4, 1.3, 0.5, part = "neck" }, { 0.9, 1.9, 0.42 },
    }),
    headSize = 0.9,
    face = {
      length = 1.5, width = 0.55, height = 0.42, beak = palette.yellow, jaw = palette.yellow, eye = 0.5,
      shapes.rod {
        from = { 0, 0.1, 1 }, to = { 0, -0.15, 3.2 }, radius = 0.55, tip = 0, sides = 6, paint = palette.yellow,
      },
      group {
        scale = { 0.5, 1, 1 }, anatomy.horn({ 0, 0.7, -0.1 }, { 0, 2.3, -2 }, 0.7, palette.shade(look.color, 0.8)),
      },
    },
    mirror {
      wing(look),
      loft {
        sides = 4, paint = look.color, { 0.35, -0.3, -0.8, 0.25 }, { 0.6, -0.5, -1.7, 0.12 },
        { 0.65, -0.55, -2.1, 0.24, 0.08 },
      },
    },
    part "tailTip" {
      loft {
        sides = 4, ridge = true, paint = look.accent, { 0, 0.15, -3, 0 },
        { 0, 0.25, -3.5, 0.42, 0.1 }, { 0, 0.35, -4.1, 0 },
      },
    },
  }
end

local function flipper(look, name, root, size)
  return part(name) {
    position = root, scale = size,
    loft {
      sides = 6, smooth = 2, paint = palette.shade(look.color, 0.9),
      { -0.3, 0, 0, 0.4, 0.3 }, { 1.1, 0.05, -0.25, 0.72, 0.22 }, { 2.6, -0.05, -1.2, 0 },
    },
  }
end

drifters.swimmer = { color = "6f7df5", accent = palette.pink, saddle = { 0, 1.6, -0.5 }, gait = "swimming" }
function drifters.swimmer.plan(look)
  local rise = 4.2 * look.neck
  local spine = anatomy.spine(look, {
    { 0.8, -6, 0, part = "tailTip" }, { 0.15, -4.3, 0.5, part = "tail" }, { 0.15, -2.6, 1.3, 1, part = "body" },
    { 0.2, -0.6, 2, 1.45 }, { 0.3, 1.3, 1.6, 1.25 }, { 1.1, 3, 0.85, part = "neck" },
    { 1.2 + rise * 0.5, 3.1 + rise * 0.2, 0.62 }, { 1.2 + rise, 3.3 + rise * 0.3, 0.56 },
  })
  return {
    spine = spine, headSize = 1.15, headTilt = 6, face = { length = 1.8, width = 0.72, height = 0.48, gape = 10 },
    mirror {
      flipper(look, "armR", { 1.5 * look.girth, 0.2, 1 }, 1.1),
      flipper(look, "legR", { 1.3 * look.girth, 0.2, -2 }, 0.8),
    },
    anatomy.alongBack(spine, -4.4, 1, 6, function(size)
      return shapes.dome {
        radius = 0.3 + 0.3 * size, scale = { 0.5, 1.1, 1 }, sides = 6, rows = 2, open = true, paint = look.accent,
      }
    end),
  }
end

drifters.leviathan = { color = "3f6fe0", accent = "7fe3e6", saddle = { 0, 1.75, -0.2 }, gait = "swimming" }
function drifters.leviathan.plan(look)
  local spine = anatomy.spine(look, {
    { 0.5, -8, 0.1, 0.2, part = "tailTip" }, { 0.1, -5.8, 0.6, 0.8, part = "tail" }, { 0, -3.2, 1.6, part = "body" },
    { 0, 0, 2.2, 1.9 }, { 0.3, 2.6, 1.8, 1.6, part = "neck" }, { 0.7, 4, 1.45 },
  })
  return {
    spine = spine,
    headSize = 1.65,
    face = { length = 2.5, width = 0.72, height = 0.45, teeth = true, gape = 9, eye = 0.42 },
    mirror { flipper(look, "armR", { 1.8, 0.3, 1.3 }, 1.2), flipper(look, "legR", { 1.3, 0.3, -2.8 }, 0.85) },
    anatomy.alongBack(spine, -6.6, -2.6, 4, function(size)
      return shapes.cone { radius = 0.55, height = 0.6 + size * 0.6, sides = 4, scale = { 0.4, 1, 1 }, paint = look.accent }
    end),
    part "tailTip" {
      loft {
        sides = 4, ridge = true, paint = look.accent,
        { 0, 0.4, -7.4, 0.15, 0.2 }, { 0, 0.9, -8.5, 0.22, 1.3 }, { 0, 2.4, -9.8, 0 },
      },
    },
  }
end

return drifters
