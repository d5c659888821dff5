-- The Bronto Wheel's wheel, gondola and stand, each for the three model levels. All face +z, with the axle along it.
local dinosaur = require "lib.dinosaur"
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local size = require("models.rides.lib.measures").wheel

local ARMS = 8
local LOOKS = {
  { rim = palette.blue, inner = palette.orange, edge = palette.wood, deck = palette.woodLight, planks = "cf9a60" },
  { rim = palette.blue, inner = palette.yellow, edge = palette.blue, deck = palette.cream, planks = palette.yellow },
  { rim = palette.red, inner = palette.blue, edge = palette.gold, deck = palette.white, planks = palette.red },
}

--- Lying flat, with its face up.
local function flatWheel(level)
  local look, radius = LOOKS[level], size.radius[level]
  local function hoop(share, thickness, paint, y)
    return shapes.torus {
      position = { 0, y or 0, 0 }, radius = radius * share, thickness = thickness, rows = 4, sides = 24, paint = paint,
    }
  end
  local function petal(index)
    return extrude {
      height = 0.15,
      paint = level == 3 and palette.accents[(index - 1) % 6 + 1] or index % 2 == 0 and palette.sky or palette.yellow,
      { 0, 1 }, { radius * 0.09, radius * 0.45 }, { 0, radius * 0.62 }, { -radius * 0.09, radius * 0.45 },
    }
  end
  return {
    hoop(1, 0.36, level == 1 and stripes { palette.blue, palette.white, width = 3 } or look.rim),
    hoop(0.64, 0.22, look.inner),
    level == 3 and hoop(0.84, 0.16, palette.white),
    shapes.around(ARMS, 0, function(index)
      return {
        shapes.rod { from = { 0, 0, 0 }, to = { 0, 0, radius }, radius = 0.2, sides = 4, paint = palette.white },
        shapes.rod {
          from = { 0, 0, radius }, to = { 0, size.reach, radius }, radius = 0.16, sides = 4,
          paint = palette.white,
        },
        shapes.ball {
          position = { 0, 0.3, radius }, radius = 0.7, sides = 6, paint = palette.accents[(index - 1) % 4 + 1],
        },
        each({ -1, 1 }, function(side)
          local to = fairground.polar(radius, side * 180 / ARMS)
          return shapes.rod { from = { 0, 0, radius * 0.64 }, to = to, radius = 0.11, sides = 3, paint = palette.white }
        end),
      }
    end),
    level == 2 and group { rotation = 180 / ARMS, shapes.around(ARMS, 0, petal) },
    level == 3 and group { position = { 0, 0.2, 0 }, shapes.around(12, 0, petal) },
    shapes.cylinder { position = { 0, -1.6, 0 }, radius = 0.5, height = 1.6, paint = palette.iron },
    shapes.cylinder { radius = 1 + level * 0.3, height = 0.6, bevel = 0.15, sides = 12, paint = look.rim },
  }
end

local function flatLights(level)
  local radius = size.radius[level]
  local function star(reach)
    return extrude { points = shapes.star(reach, reach * 0.47), height = 0.2, paint = "ffe96b" }
  end
  return {
    group { position = { 0, 0.6, 0 }, star(0.85 + level * 0.3) },
    level > 1 and shapes.around(32, radius, fairground.bulb({ 0, 0.4, 0 }, 0.27)),
    level == 3 and shapes.around(16, radius * 0.64, fairground.bulb({ 0, 0.3, 0 }, 0.22, palette.white)),
    level == 3 and group { rotation = 180 / ARMS, shapes.around(ARMS, radius + 1, star(0.95)) },
  }
end

--- A two-seater that hangs from the origin by its back, so that nothing covers the riders. Pale, to be tinted.
local function gondola(level)
  local floor = -size.drop
  return Model {
    position = { 0, 0, 0.9 },
    group {
      position = { 0, floor, 0 }, scale = { 1.1, 1, 0.8 },
      lathe {
        sides = 10, paint = level == 1 and "f0f0f0" or stripes { palette.white, "dcdcdc" },
        { 0.8, -0.35 }, { 1.35, 0.1 }, { 1.45, 0.75, paint = palette.white }, { 1.55, 0.95 },
        { 1.3, 0.95, paint = "d0d0d0" }, { 1.25, 0.5 }, { 0, 0.5 },
      },
    },
    mirror {
      loft {
        sides = 4, paint = palette.white, { 1.2, floor + 0.8, -0.55, 0.09 }, { 1, -0.7, -0.85, 0.09 },
        { 0, 0, -0.9, 0.09 },
      },
    },
    level > 1 and lathe {
      position = { 0, -0.55, -0.9 }, scale = { 1, 1, 0.55 }, sides = 8, paint = stripes { palette.white, "dcdcdc" },
      { 1.25, 0 }, { 0.8, 0.5 }, { 0, 0.8 },
    },
  }
end

local function stand(level)
  local look, radius = LOOKS[level], size.radius[level]
  local hub = radius + size.clearance
  local neck = radius + size.bearer
  local front = radius * math.sin(math.rad(size.lean)) + size.reach
  return Model {
    group {
      position = { 0, 0, front + 0.3 },
      extrude { points = shapes.rectangle(12, 5.4), round = 1.5, height = 0.5, paint = look.edge },
      extrude { points = shapes.rectangle(11, 4.4), round = 1.2, height = 0.6, paint = look.deck },
      shapes.row(5, { -4.2, 0.6, 0 }, { 4.2, 0.6, 0 }, box { size = { 1.05, 0.03, 4.2 }, paint = look.planks }),
      box { position = { 0, 0, 3.1 }, size = { 4.5, 0.3, 1 }, paint = look.edge },
      mirror {
        group {
          position = { 0, 0.6, 0 }, props.fence { style = "rope", color = palette.blue, { 2.4, 2.2 }, { 5.2, 2 } },
        },
      },
    },
    mirror {
      lathe {
        position = { neck, hub, -size.yoke }, rotation = { 14, size.bearerTurn, 0 }, sides = 10, paint = look.rim,
        { 1.3, -0.7 }, { 1.3, -0.4, paint = palette.red }, { 1.25, 0.4, paint = look.rim }, { 1.25, 0.7 },
      },
      each({ -0.55, 0.55 }, function(y)
        return shapes.ball {
          position = { neck - 1.5, hub + y, -size.yoke }, radius = 0.8, sides = 7, paint = palette.bone,
        }
      end),
    },
    shapes.rod {
      from = { -neck, hub, -size.yoke }, to = { neck, hub, -size.yoke }, radius = 0.55, sides = 7, paint = palette.bone,
    },
  }
end

local models = { calf = dinosaur.sauropod { scale = 0.33, head = 1.9, color = palette.teal, accent = palette.yellow } }
for level = 1, 3 do
  models["wheel_" .. level] = Model { group { rotation = { 90, 0, 0 }, flatWheel(level) } }
  models["lights_" .. level] = Model { group { rotation = { 90, 0, 0 }, flatLights(level) } }
  models["gondola_" .. level] = gondola(level)
  models["stand_" .. level] = stand(level)
end
return models
