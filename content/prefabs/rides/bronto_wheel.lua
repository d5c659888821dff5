-- The Bronto Wheel: two long necks carry a bone between them, and the wheel turns on it.
local dinosaur = require "lib.dinosaur"
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local pennants = require "lib.pennants"
local ride = require "prefabs.rides.lib.ride"
local shapes = require "lib.shapes"
local size = require("models.rides.lib.measures").wheel

local MODELS = "rides/bronto_wheel/"
local STAND = { position = { -1.6, 0, 0 }, rotation = ride.FRONT - 10 }
--- A vehicle is two gondolas on opposite arms, so that the wheel is always in balance.
local ARM_ANGLES = { 0, 90, 45, 135 }
local TINTS = { palette.red, palette.yellow, "4fe09a", "c98fff" }
local HEAD_ABOVE_HUB = 5.5

local function armEnd(level, degrees)
  local point = fairground.polar(size.radius[level], degrees)
  return { point[1], -point[3], size.reach }
end

local function eachArm(index, make)
  local first = ARM_ANGLES[index]
  return each({ first, first + 180 }, function(degrees) return make("Arm " .. degrees, degrees) end)
end

local function gondolas(level, hub)
  local lean = math.rad(size.lean)
  return ride.wheelCars(function(index)
    return eachArm(index, function(arm, degrees)
      local x, y, z = table.unpack(armEnd(level, degrees))
      return object "Gondola" {
        position = { x, hub + y * math.cos(lean) + z * math.sin(lean), z * math.cos(lean) - y * math.sin(lean) },
        PositionConstraint { source = arm },
        model(MODELS .. "gondola_" .. level, { tint = TINTS[index] }),
        each({ -0.62, 0.62 }, function(x) return ride.seat { x, 0.6 - size.drop, 0.8 } end),
      }
    end)
  end)
end

local HATS = {
  false,
  lathe { paint = bands { palette.yellow, palette.red }, { 0.65, -0.1 }, { 0.45, 0.5 }, { 0.22, 1.1 }, { 0, 1.7 } },
  group {
    paint = palette.gold,
    shapes.cylinder { radius = 0.6, top = 0.7, height = 0.45 },
    shapes.around(5, 0.55, shapes.cone { position = { 0, 0.4, 0 }, radius = 0.25, height = 0.6, sides = 4 }),
  },
}

--- Each is grown so that its neck passes through the collar at the bone's end.
local function bearers(level, hub)
  local scale = 0.85 + level * 0.1
  -- The plan's neck rises 5.6 from a height of 4.8, and leans 0.3 forward from 3.6 ahead of the body's middle.
  local rise = (hub + HEAD_ABOVE_HUB) / scale - 4.8
  local neck = fairground.polar(scale * (3.6 + 0.3 * rise) - HEAD_ABOVE_HUB * 0.19, size.bearerTurn)
  return each({ { -1, palette.sky, palette.navy }, { 1, "ffa14f", palette.red } }, function(look)
    local side = look[1]
    return object "Bearer" {
      position = { side * (size.radius[level] + size.bearer - neck[1]), 0, -size.yoke - neck[3] },
      rotation = side * size.bearerTurn,
      model(dinosaur.sauropod {
        scale = scale, neck = rise / 5.6, head = 1.2, color = look[2], accent = look[3], hat = HATS[level] or nil,
      }),
      animate(side > 0 and "fairground/bearLeft" or "fairground/bearRight"),
    }
  end)
end

local ground = Model {
  extrude { position = { 0, 0.03, 0 }, points = shapes.circle({ 10, 13.5 }, 18, { 1, 0 }), paint = palette.sand },
  fairground.paving { round = 2, { -13.5, -9.5 }, { -5, -9.5 }, { -5, 8.5 }, { -12, 8.5 }, { -12, 2 }, { -13.5, 2 } },
}

local garden = ride.plant {
  { "plants/trees/spreading", 11, 12 }, { "plants/palms/tall", 10.5, -11 }, { "plants/trees/round", 7, -14.8 },
  { "plants/ferns/tree", 7, 15 }, { "plants/bushes/wide", 12, 5 }, { "plants/bushes/light", 12, -5 },
  { "props/rocks/medium", 2.5, 14.8 }, { "plants/ferns/ground", 2.5, -14.8 }, { "plants/flowers/mixed", 12, 0 },
  { "plants/ferns/ground", -2.5, -9 }, { "plants/ferns/broad", -2, 9.5 }, { "props/rocks/pebbles", -3.5, 6.5 },
  { "props/fossils/bones", 0, -12 }, { "props/furniture/bench", -10.5, 7.3, 180 },
  { "props/furniture/barrel", -6, -8.5 },
  { "plants/ferns/broad", -3.5, -14.5 }, { "plants/ferns/cycad", -3.5, 14.7 },
  { "plants/bushes/white", -11, 14.5 }, { "plants/bushes/red", -11, -14.5 }, { "plants/flowers/yellow", -6.5, 10 },
  { "plants/flowers/red", -6.3, -11.3 }, { "plants/bushes/wide", -7, -15 }, { "plants/ferns/ground", -6.8, 14.7 },
  { "plants/flowers/mixed", -11.5, 10.5 }, { "plants/flowers/white", -11.3, -11.3 },
}

local function build(level)
  local hub = size.radius[level] + size.clearance
  return SubFerrisWheel { wheelCars = ride.names "Car", wheelPivot = "Pivot", rotateAxis = "Z" }, {
    Garden = { garden, ride.flat(ground) },
    Stand = with(STAND, { ride.still(MODELS .. "stand_" .. level), bearers(level, hub) }),
    Wheel = with(STAND, {
      -- It leans back, to look round from the high camera.
      object "Axle" {
        position = { 0, hub, 0 }, rotation = { -size.lean, 0, 0 },
        object "Pivot" {
          model(MODELS .. "wheel_" .. level), object "Lights" { model(MODELS .. "lights_" .. level, ride.GLOWING) },
          each(ride.VEHICLES, function(index)
            return eachArm(index, function(arm, degrees) return object(arm) { position = armEnd(level, degrees) } end)
          end),
        },
      },
      gondolas(level, hub),
    }),
  }
end

local function calf(x, z, rotation, state)
  return {
    position = { x, 0, z }, rotation = rotation, dinosaur.animator("sauropod", state),
    model "rides/bronto_wheel/calf",
  }
end

local function pair(name, x, z) return { ride.plant { { name, x, z }, { name, x, -z } } } end

return ride.levels("WHEEL", build, {
  [5] = { ride.plant { { "props/furniture/balloons", -11.5, 9.3 } } },
  [10] = calf(-9, 12, -160, "Idle"),
  [17] = pair("props/furniture/lamp_double", -7, 8.8),
  [35] = { pennants(each({ -14.4, 14.4 }, function(z) return { position = { -1, 0, z }, tint = palette.red } end)) },
  [50] = calf(-9, -12.5, -30, "Eat"),
  [75] = pair("plants/trees/blossom", 11.5, 8),
  [175] = calf(-4.5, -10, -60, "Roar"),
  [250] = pair("rides/egg_whirl/great_egg", -5.5, 13.3),
})
