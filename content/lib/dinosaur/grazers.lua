-- The body plans that go on four legs.

local anatomy = require "lib.dinosaur.anatomy"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local grazers = {}

local function fourLegs(look, hip, shoulder, radius)
  return { anatomy.pillar(look, "leg", hip, radius), anatomy.pillar(look, "arm", shoulder, radius * 0.9) }
end

grazers.sauropod = { color = palette.sky, accent = palette.navy, saddle = { 0, 5.5, -0.5 } }
function grazers.sauropod.plan(look)
  local rise = 5.6 * look.neck
  local spine = anatomy.spine(look, {
    { 3.3, -7.6, 0, part = "tailTip" }, { 2.7, -5.6, 0.5, part = "tail" }, { 3.1, -3.3, 1.2, part = "body" },
    { 3.5, -1.1, 2.15, 2.05 }, { 3.7, 1.1, 2.05, 1.95 }, { 4.7, 3.1, 1.2, part = "neck" },
    { 4.8 + rise * 0.45, 3.4 + rise * 0.2, 0.8 }, { 4.8 + rise, 3.6 + rise * 0.3, 0.68 },
  })
  return {
    spine = spine, headSize = 1.25, headTilt = 6, face = { length = 1.75, width = 0.8, height = 0.55 },
    legs = fourLegs(look, { 1.35, 2.8, -1.7 }, { 1.3, 2.8, 1.4 }, 0.85),
    anatomy.alongBack(spine, -5.6, 0.6, 7, function(size)
      return shapes.dome { radius = 0.2 + 0.22 * size, sides = 5, rows = 2, open = true, paint = look.accent }
    end),
  }
end

local function frill(look)
  return group {
    position = { 0, 0.65, -0.75 }, rotation = { 42, 0, 0 },
    lathe {
      sides = 12, paint = look.color,
      { 0, -0.25 }, { 1.4, -0.05, paint = look.accent }, { 1.75, 0.12 },
      { 1.35, 0.2, paint = stripes { palette.shade(look.color, 1.15), look.color } }, { 0, 0.15 },
    },
    each(7, function(index)
      return group { rotation = 60 + index * 30, anatomy.horn({ 0, 0.12, 1.6 }, { 0, 0.2, 2.15 }, 0.2) }
    end),
  }
end

grazers.horned = { color = palette.purple, accent = palette.yellow, saddle = { 0, 4.2, -0.9 } }
function grazers.horned.plan(look)
  return {
    spine = anatomy.spine(look, {
      { 1.9, -5.4, 0, part = "tailTip" }, { 1.9, -4, 0.55, part = "tail" }, { 2.3, -2.5, 1.35, part = "body" },
      { 2.5, -0.9, 1.9, 1.75 }, { 2.4, 0.8, 1.65, 1.5 }, { 2.5, 2.4, 0.95, part = "neck" },
    }),
    headSize = 1.4, headTilt = 8,
    face = {
      length = 1.8, width = 0.68, height = 0.55, beak = look.accent,
      frill(look),
      mirror { anatomy.horn({ 0.42, 1, -0.05 }, { 0.62, 2.25, 0.75 }, 0.23) },
      anatomy.horn({ 0, 0.55, 1.25 }, { 0, 1.3, 1.55 }, 0.24),
    },
    legs = fourLegs(look, { 1.3, 1.9, -1.6 }, { 1.2, 1.8, 0.9 }, 0.72),
  }
end

grazers.plated = { color = palette.teal, accent = palette.orange, saddle = { 0, 4.5, -0.6 } }
function grazers.plated.plan(look)
  local spine = anatomy.spine(look, {
    { 2.7, -6.6, 0, part = "tailTip" }, { 2.3, -4.8, 0.52, part = "tail" }, { 2.6, -2.8, 1.25, part = "body" },
    { 2.8, -0.7, 1.75, 1.8 }, { 2.4, 1.3, 1.4 }, { 2.1, 2.7, 0.8, part = "neck" }, { 2.3, 3.7, 0.65 },
  })
  local function plate(size, index)
    return lathe {
      sides = 4, rotation = 45, open = true, paint = index % 2 == 0 and look.accent or palette.shade(look.accent, 1.15),
      { 0.3, -0.2 }, { 0.5 + 0.3 * size, 0.3 + 0.5 * size }, { 0, 1 + 1.5 * size },
    }
  end
  return {
    spine = spine, headSize = 1.05, headTilt = 4, face = { length = 1.75, width = 0.72, height = 0.5 },
    legs = fourLegs(look, { 1.2, 2.2, -1.6 }, { 1, 1.7, 1.2 }, 0.68),
    mirror {
      anatomy.alongBack(spine, -4, 1.9, 6, function(size, index)
        return group { scale = { 0.3, 1, 1 }, plate(size, index) }
      end, 14),
      part "tailTip" {
        anatomy.horn({ 0.1, 2.5, -5.1 }, { 1.3, 3.3, -5.4 }, 0.22),
        anatomy.horn({ 0, 2.55, -5.8 }, { 1, 3.3, -6.5 }, 0.2),
      },
    },
  }
end

grazers.armoured = { color = "f2b544", accent = "b8683a", saddle = { 0, 3.3, -0.3 } }
function grazers.armoured.plan(look)
  local spine = anatomy.spine(look, {
    { 2, -5.6, 0.25, part = "tailTip" }, { 1.7, -4, 0.45, part = "tail" }, { 1.8, -2.4, 1.45, 1, part = "body" },
    { 1.9, -0.6, 2.2, 1.35 }, { 1.85, 1.2, 1.85, 1.2 }, { 1.9, 2.8, 0.8, part = "neck" },
  })
  local function stud(size)
    return shapes.cylinder { radius = 0.32 + 0.22 * size, top = 0.16, height = 0.45, sides = 5, paint = look.accent }
  end
  local function spike(size) return anatomy.horn({ 0, -0.1, 0 }, { 0, 0.6 + 0.5 * size, -0.3 }, 0.32) end
  return {
    spine = spine, headSize = 1.15, headTilt = 4,
    face = {
      length = 1.55, width = 0.85, height = 0.5,
      mirror { anatomy.horn({ 0.6, 0.7, -0.4 }, { 1.3, 1.15, -0.9 }, 0.28) },
      shapes.dome {
        position = { 0, 0.95, -0.25 }, radius = 0.55, scale = { 1, 0.7, 1 }, sides = 6, rows = 2, paint = look.accent,
      },
    },
    legs = fourLegs(look, { 1.35, 1.35, -1.5 }, { 1.3, 1.3, 1.2 }, 0.62),
    anatomy.alongBack(spine, -3.3, 1.5, 5, stud),
    mirror { anatomy.alongBack(spine, -2, 1.2, 4, stud, 34), anatomy.alongBack(spine, -2.5, 1.6, 5, spike, 74) },
    part "tailTip" {
      mirror { shapes.ball { position = { 0.4, 2, -5.7 }, radius = 0.68, sides = 6, rows = 4, paint = look.accent } },
    },
  }
end

return grazers
