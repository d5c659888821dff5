-- The Raptor Coaster's train: one long raptor, whose back takes a cabin for each four seats.
local anatomy = require "lib.dinosaur.anatomy"
local palette = require "lib.palette"
local plan = require "models.rides.lib.coaster_plan"
local shapes = require "lib.shapes"

local function hideOf(look)
  return hide { back = anatomy.skin(look), belly = look.belly, stripes = 2, stripe = palette.shade(look.color, 0.72) }
end

local function spike(look, y, z, height)
  return shapes.cone {
    position = { 0, y, z }, rotation = { -22, 0, 0 }, scale = { 0.5, 1, 1 }, radius = height * 0.55, height = height,
    sides = 4, open = true, paint = look.accent,
  }
end

local function body(look)
  return {
    loft {
      sides = 8, paint = hideOf(look),
      { 0, 0.55, -1.75, 0.6, 0.35 }, { 0, 0.55, -1.2, 1, 0.5 }, { 0, 0.55, -0.6, 1.12, 0.56 },
      { 0, 0.55, 0, 1.15, 0.58 },
      { 0, 0.55, 0.6, 1.12, 0.56 }, { 0, 0.55, 1.2, 1, 0.5 }, { 0, 0.55, 1.75, 0.6, 0.35 },
    },
    each({ -0.9, 0, 0.9 }, function(z) return spike(look, 1, z, 0.8) end),
    mirror(each({ -0.95, 0.95 }, function(z)
      return shapes.wheel { position = { 1.05, 0.25, z }, radius = 0.36, width = 0.3, sides = 6, hub = look.accent }
    end)),
  }
end

local function head(look, feathers)
  local nape = { 0, 2.1, 2.9 }
  return {
    loft {
      sides = 8, smooth = 2, paint = hideOf(look),
      { 0, 0.55, 1.2, 0.9, 0.5 }, { 0, 0.8, 2.2, 0.8, 0.7 }, { 0, 1.4, 2.7, 0.62 }, { 0, nape[2], nape[3], 0.6 },
    },
    anatomy.arms(look, { 0.75, 1, 2.4 }, 0.9),
    part "head" {
      position = nape, scale = 1.2,
      anatomy.head(look, {
        length = 2.2, width = 0.66, height = 0.48, teeth = true, gape = 20, eye = 0.5,
        group { position = { 0, 1, -0.1 }, rotation = { 48, 0, 0 }, anatomy.plume(look, feathers, 1.7) },
      }),
    },
  }
end

local function tail(look, feathers)
  return part "tail" {
    pivot = { 0, 0.6, -1.5 },
    loft {
      sides = 6, smooth = 2, paint = hideOf(look),
      { 0, 2, -3.5, 0.14 }, { 0, 1.1, -2.9, 0.36 }, { 0, 0.65, -2.1, 0.58, 0.45 }, { 0, 0.55, -1.3, 0.8, 0.45 },
    },
    group { position = { 0, 1.85, -3.4 }, rotation = { 35, 0, 0 }, anatomy.plume(look, feathers, 1.6) },
  }
end

local function cabin(color)
  return Model {
    box { position = { 0, 0.55, 0 }, size = { 2.3, 0.85, 2.7 }, bevel = 0.16, taper = 1.08, paint = color },
    box { position = { 0, 1.36, 0 }, size = { 2.1, 0.08, 2.5 }, paint = palette.cream },
    each({ -1.25, 0.05 }, function(z)
      return box {
        position = { 0, 1.3, z }, size = { 2.2, 0.7, 0.24 }, bevel = 0.08, paint = palette.shade(color, 0.85),
      }
    end),
    each({ -0.1, 1.2 }, function(z)
      return shapes.rod {
        from = { -1.05, 1.75, z }, to = { 1.05, 1.75, z }, radius = 0.08, sides = 4, paint = palette.white,
      }
    end),
  }
end

local models = {}
for level, style in ipairs(plan.levels) do
  local look = { color = style.hide, accent = style.crest, belly = palette.cream, girth = 1 }
  models["front_" .. level] = Model { body(look), head(look, 2 + level) }
  models["middle_" .. level] = Model { body(look) }
  models["rear_" .. level] = Model { body(look), tail(look, 2 + level) }
  models["cabin_" .. level] = cabin(style.cabin)
end
return models
