-- The Ptero Balloons: flyers lift their baskets from the eyrie and take them once round the neighbouring sections.
local dinosaur = require "lib.dinosaur"
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local ride = require "prefabs.rides.lib.ride"
local size = require("models.rides.lib.measures").balloon

local MODELS = "rides/ptero_balloons/"
local TINTS = { palette.orange, palette.blue, palette.purple, palette.green }

--- The balloons fly abreast, each as far from this line as its pad is. It climbs steeply at both ends to clear the
--- queue and the eyrie, and turns west, away from the drop tower.
local FLIGHT = {
  closed = true,
  { size.padLine, size.deck, 0 }, { -7.6, 4, 0 }, { -10.5, 10, 0 }, { -16, 14, 2 }, { -22, 16, 12 }, { -18, 19, 25 },
  { -3, 22, 30 }, { 14, 22, 27 }, { 24, 20, 15 }, { 20, 18, 3 }, { 8, 16, 0 }, { -1.5, 11, 0 }, { -5.4, 4, 0 },
}

local flyer = dinosaur.flyer { scale = 0.62, head = 1.2 }

local function craft(level, tint)
  return {
    object "Craft" { model(MODELS .. "craft_" .. level), animate "props/flicker" },
    object "Gores" { model(MODELS .. "gores_" .. level, { tint = tint }) },
  }
end

--- A small balloon with a baby on board bobs over its mooring, to keep the field alive during a flight.
local function moored(level, x, z, tint, seconds)
  return {
    position = { x, 0, z },
    object "Balloon" {
      position = { 0, 0.5, 0 }, rotation = ride.FRONT - 15, scale = 0.62, craft(level, tint),
      TweenAnimation {
        move = { 0, 2.4, 0 }, seconds = seconds, ease = "InOutSine", loops = FOR_EVER, loopMode = "BackAndForth",
      },
      object "Baby" {
        position = { 0, 0.5, 0 }, scale = 1.3, model "rides/egg_whirl/hatchling", animate "fairground/peek",
      },
    },
    object "Mooring" { ride.still(MODELS .. "mooring") },
  }
end

local function balloons(level)
  return ride.wheelCars(function(index)
    local z = size.pads[index]
    return {
      position = { size.padLine, size.deck, z }, rotation = ride.FRONT,
      SplineFollower { facing = "Upright", offset = { z, 0, 0 }, autoFollow = false },
      craft(level, TINTS[index]),
      object("Flyer " .. index) {
        position = { 0, size.ropes + size.radius[level] * 2.2 + 1.1, -0.6 }, rotation = { -10, 0, 0 },
        model(flyer), dinosaur.animator "flyer", AnimFlyDinoController { Fly = "Run" },
      },
      each(ride.SEATS, function(seat) return ride.seat(fairground.polar(1, seat * 90, 0.85), seat * 90) end),
    }
  end)
end

local apron = Model {
  fairground.paving {
    round = 2.5, { -13.5, -9 }, { -10, -9 }, { -10, -14 }, { -2.8, -14 }, { -2.8, 14 }, { -10, 14 }, { -10, 2 },
    { -13.5, 2 },
  },
}

local garden = ride.plant {
  { "plants/trees/slim", 11, 14.8 }, { "plants/trees/slim", 11, -14.8 }, { "plants/flowers/lily", 2, -2, y = 0.18 },
  { "plants/flowers/lily", 0.8, 2, y = 0.18 },
  { "plants/palms/short", 7, -14.5 }, { "plants/trees/round", 11.5, 6 }, { "plants/trees/light", 11.5, -6 },
  { "plants/ferns/cycad", 4.5, 8.5 }, { "plants/ferns/broad", 7.5, -9.5 }, { "plants/flowers/reeds", 2.5, 6.3 },
  { "props/rocks/medium", 1, -6 }, { "plants/bushes/red", -1, 8 }, { "plants/bushes/white", -1.2, -11.5 },
  { "plants/flowers/yellow", 2, 10.5 }, { "plants/ferns/ground", -1, -14.7 },
  { "props/furniture/crate", -1.3, 11.5, 20 },
  { "props/furniture/barrel", -1, 13.2 }, { "plants/flowers/red", -11.5, 5 }, { "plants/flowers/yellow", -11.5, 8.5 },
  { "plants/flowers/white", -11.5, 12 }, { "plants/bushes/round", -11.3, 15 }, { "plants/flowers/mixed", -11.5, -11.5 },
  { "plants/bushes/light", -11.3, -15 }, { "plants/bushes/wide", 2.5, 14.7 }, { "plants/flowers/tuft", 2.5, -8.5 },
}

local function build(level)
  local cars = ride.names "Car"
  local flight = {
    SubBalloon { wheelCars = cars, splineFollowers = cars, dinos = ride.names "Flyer" },
    object "Flight" { SplinePath(FLIGHT), balloons(level) },
  }
  return flight, {
    Garden = { garden, ride.flat(apron), ride.flat(MODELS .. "pond") },
    ["West mooring"] = moored(level, 5.5, 11.5, palette.pink, 3),
    ["East mooring"] = level == 1 and moored(level, 3, -11.5, palette.yellow, 2.4) or nil,
    Pads = { ride.still(MODELS .. "pads_" .. level) },
    Eyrie = {
      ride.still(MODELS .. "eyrie_" .. level),
      level == 3 and object "Rainbow" { model(MODELS .. "rainbow", with(ride.GLOWING, { static = true })) },
      object "Mother" {
        position = { 7.5, size.eyrie[level] + 1, 0 }, rotation = { -25, -105, 0 }, scale = 0.8 + level * 0.15,
        model(flyer), dinosaur.animator "flyer",
      },
    },
  }, cars
end

--- A young flyer that circles the eyrie.
local function fledgling(radius, height, seconds)
  return {
    position = { 4.5, height, 0 },
    object "Orbit" {
      TweenAnimation { rotate = { 0, 360, 0 }, relative = true, seconds = seconds, ease = "Linear", loops = FOR_EVER },
      object "Fledgling" {
        position = { -radius, 0, 0 }, rotation = { 0, 0, -18 }, scale = 0.55, model(flyer),
        dinosaur.animator("flyer", "Walk"),
      },
    },
  }
end

return ride.levels("BALLOON", build, {
  [5] = { position = { 0.8, 0, 12.5 }, rotation = 170, model(MODELS .. "windsock"), animate "props/flutter" },
  [10] = fledgling(5, 10, 8),
  [17] = { ride.plant { { "props/furniture/balloons", -10.6, 6.8 }, { "props/furniture/balloons", -10.8, -10 } } },
  [35] = {
    ride.plant {
      { "props/furniture/lamp", -3, 6.8 }, { "props/furniture/lamp", -3, -6.8 }, { "props/furniture/lamp", -3, 0 },
    },
  },
  [50] = fledgling(6.5, 12.5, 11),
  [75] = {
    ride.still(Model { fairground.garland({ { -9, 4.5, 15 }, { -2, 5, 15.3 }, { 5, 5.5, 15.5 } }, palette.orange) }),
  },
  [175] = { position = { -0.5, 0, -8.5 }, scale = 0.8, ride.still "rides/egg_whirl/great_egg" },
  [250] = fledgling(3.8, 14, 6),
})
