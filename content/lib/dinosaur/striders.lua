-- The body plans that go on two legs.

local anatomy = require "lib.dinosaur.anatomy"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local striders = {}

local function spikes(look, spine, fromZ, toZ, count, height)
  return anatomy.alongBack(spine, fromZ, toZ, count, function(size)
    return shapes.cone {
      position = { 0, -0.1, 0 }, scale = { 0.6, 1, 1 }, radius = height * (0.3 + 0.2 * size),
      height = height * (0.55 + 0.5 * size), sides = 4, open = true, paint = look.accent,
    }
  end)
end

striders.tyrant = { color = palette.orange, accent = palette.yellow, saddle = { 0, 5.3, -0.6 } }
function striders.tyrant.plan(look)
  local spine = anatomy.spine(look, {
    { 3.4, -6.6, 0, part = "tailTip" }, { 2.8, -4.6, 0.58, part = "tail" }, { 3, -2.5, 1.2, part = "body" },
    { 3.5, -0.6, 1.7, 1.8 }, { 4.4, 0.9, 1.55 }, { 5.6, 1.6, 1.15, part = "neck" }, { 6.4, 2, 1 },
  })
  return {
    spine = spine, headSize = 1.65, headTilt = -6,
    face = {
      length = 2.15, width = 0.84, height = 0.66, teeth = true, gape = 24, eye = 0.4,
      mirror { anatomy.horn({ 0.45, 1, 0.05 }, { 0.62, 1.55, -0.15 }, 0.22, look.accent) },
    },
    legs = anatomy.drumsticks(look, { 1.45, 2.9, -0.8 }, 1.2),
    anatomy.arms(look, { 1.15, 4.1, 1.7 }, 1),
    spikes(look, spine, -5.4, -0.3, 6, 1),
  }
end

striders.raptor = { color = palette.lime, accent = palette.red, saddle = { 0, 3.1, -0.3 } }
function striders.raptor.plan(look)
  local spine = anatomy.spine(look, {
    { 2.7, -4.4, 0.1, part = "tailTip" }, { 2.2, -2.9, 0.32, part = "tail" }, { 2.15, -1.4, 0.66, part = "body" },
    { 2.2, -0.2, 0.92 }, { 2.5, 0.8, 0.78 }, { 3.2, 1.35, 0.48, part = "neck" }, { 3.9, 1.6, 0.45 },
  })
  return {
    spine = spine, headSize = 0.92, headTilt = -2,
    face = {
      length = 2.2, width = 0.62, height = 0.46, teeth = true, gape = 16, eye = 0.5,
      group { position = { 0, 1, -0.1 }, rotation = { 38, 0, 0 }, anatomy.plume(look, 3, 1.7) },
    },
    legs = anatomy.drumsticks(look, { 0.8, 1.9, -0.4 }, 0.7),
    anatomy.arms(look, { 0.6, 2.4, 1.1 }, 0.75),
    part "tailTip" { position = { 0, 2.55, -4 }, rotation = { 14, 0, 0 }, anatomy.plume(look, 3, 1.6) },
  }
end

striders.crested = { color = palette.pink, accent = palette.purple, saddle = { 0, 4.7, -0.6 } }
function striders.crested.plan(look)
  local spine = anatomy.spine(look, {
    { 2.9, -6, 0, part = "tailTip" }, { 2.4, -4.2, 0.5, 0.6, part = "tail" }, { 2.7, -2.3, 1.1, 1.2, part = "body" },
    { 3.1, -0.5, 1.55, 1.65 }, { 3.7, 1, 1.3 }, { 4.9, 1.8, 0.75, part = "neck" }, { 4.9 + 1.8 * look.neck, 2.5, 0.62 },
  })
  return {
    spine = spine, headSize = 1.15, headTilt = 6,
    face = {
      length = 2, width = 0.78, height = 0.38, gape = 10,
      loft {
        sides = 6, smooth = 2, paint = bands { look.accent, palette.shade(look.accent, 1.2) },
        { 0, 0.6, 0.7, 0.2 }, { 0, 1.35, -0.2, 0.36 }, { 0, 1.95, -1.4, 0.36 }, { 0, 1.9, -2.5, 0.24 },
      },
    },
    legs = anatomy.drumsticks(look, { 1.3, 2.5, -0.8 }, 1.05),
    anatomy.arms(look, { 0.95, 3.4, 1.6 }, 1.1),
    spikes(look, spine, -4.8, 0, 7, 0.55),
  }
end

local function sail(look)
  return group {
    position = { 0, 3.5, -1.1 }, rotation = { -12, 0, 90 }, scale = { 1.5, 1, 1 },
    lathe {
      sides = 9, arc = { 5, 175 }, paint = stripes { look.accent, palette.shade(look.accent, 0.86) },
      { 0, -0.45 }, { 2.5, -0.2, paint = palette.yellow }, { 3, 0 },
      { 2.5, 0.2, paint = stripes { look.accent, palette.shade(look.accent, 0.86) } }, { 0, 0.45 },
    },
  }
end

striders.sailback = { color = "5b86f2", accent = palette.red, saddle = { 0, 4, -3 } }
function striders.sailback.plan(look)
  local spine = anatomy.spine(look, {
    { 3, -7.4, 0, part = "tailTip" }, { 2.5, -5.2, 0.45, 0.65, part = "tail" }, { 2.8, -2.9, 1.05, 1.2, part = "body" },
    { 3.1, -0.8, 1.55, 1.6 }, { 3.5, 1.2, 1.35 }, { 4.4, 2.6, 0.88, part = "neck" }, { 5.2, 3.3, 0.75 },
  })
  return {
    spine = spine, headSize = 1.25, headTilt = -2,
    face = { length = 2.9, width = 0.58, height = 0.44, teeth = true, gape = 16 },
    legs = anatomy.drumsticks(look, { 1.3, 2.5, -1 }, 1.05),
    anatomy.arms(look, { 1, 3.1, 1.8 }, 1.25),
    sail(look),
    spikes(look, spine, -6.3, -4.2, 3, 0.7),
  }
end

return striders
