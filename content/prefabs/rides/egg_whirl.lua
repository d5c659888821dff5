-- The Egg Whirl: cracked eggs spin round a nest, and the mother runs after them for as long as they do.
local dinosaur = require "lib.dinosaur"
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local ride = require "prefabs.rides.lib.ride"
local shapes = require "lib.shapes"
local size = require("models.rides.lib.measures").whirl

local MODELS = "rides/egg_whirl/"
local NEST = { 0, 0, 0.5 }
local CUP_TINTS = { palette.red, palette.blue, palette.yellow, palette.green }
local CUP_SECONDS, LAP_SECONDS = 3.4, 10

local bow = mirror {
  shapes.rod { from = { 0.9, 0.2, 0.5 }, to = { 0, -0.1, 0.6 }, radius = 0.45, tip = 0.1, paint = palette.red },
}
local mother = dinosaur.crested { scale = 0.74, head = 1.3, color = palette.teal, accent = palette.orange, hat = bow }
local youngster = dinosaur.crested { scale = 0.3, head = 1.9, color = palette.lime, accent = palette.orange }

local function turning(degrees, seconds)
  return TweenAnimation {
    autoPlay = false, rotate = { 0, degrees, 0 }, relative = true, seconds = seconds, ease = "Linear", loops = FOR_EVER,
  }
end

local function cups(level)
  return ride.wheelCars(function(index)
    return {
      position = fairground.polar(size.cupRing, ({ 270, 90, 0, 180 })[index]),
      model(MODELS .. "cup"), turning(-360, CUP_SECONDS + index * 0.2),
      object "Lining" { model(MODELS .. "lining_" .. level, { tint = CUP_TINTS[index] }) },
      each(ride.SEATS, function(seat) return ride.seat(fairground.polar(1.45, seat * 90, 0.95), seat * 90 + 180) end),
    }
  end)
end

local function runner(name, shape, degrees, further)
  return object(name) {
    position = fairground.polar(size.track, degrees, 0.13), rotation = degrees + 90, model(shape), further,
  }
end

local garden = ride.plant {
  { "plants/trees/blossom", 10, 13.5 }, { "plants/palms/medium", 10.5, -13, 40 }, { "plants/ferns/tree", 5.5, -14.3 },
  { "plants/ferns/cycad", 5.5, 14.6 }, { "plants/bushes/pink", 8.3, 11.8 }, { "plants/bushes/white", 8.5, -11 },
  { "plants/ferns/ground", 1.5, 14.6 }, { "plants/ferns/broad", 1.5, -14 }, { "props/rocks/mossy", -2, -14.3, 0, 0.8 },
  { "props/fossils/nest", -6.5, 13.5 }, { "plants/flowers/mixed", -11.5, 9.3 }, { "plants/bushes/round", -11, 14.5 },
  { "plants/flowers/yellow", -2.5, 14.5 }, { "plants/bushes/light", -11, -14.5 }, { "plants/flowers/mixed", -5, -13 },
  { "plants/flowers/white", -8.5, 10.5 }, { "plants/flowers/tuft", 8, -11 },
}

local forecourt = Model { fairground.paving { round = 1, { -13, -9 }, { -7, -9 }, { -7, 2 }, { -13, 2 } } }

local function build(level)
  return SubFerrisWheel { wheelCars = ride.names "Car", wheelPivot = "Turntable", rotateAxis = "Y" }, {
    Garden = { garden, ride.flat(forecourt) },
    Yard = { position = NEST, ride.still(MODELS .. "yard_" .. level) },
    Whirl = {
      position = NEST, animate "fairground/peek",
      object "Nest" { model(MODELS .. "nest_" .. level) },
      object "Turntable" { position = { 0, size.deck, 0 }, model(MODELS .. "turntable_" .. level), cups(level) },
    },
    Family = {
      position = NEST,
      DinoWheelAnim {
        eventStartReceived = "GroundFerrisStart", eventStopReceived = "GroundFerrisStop",
        tweenAnimations = with(ride.names "Car", { "Runners" }), dinoAnimator = "Runners", dinoBubblePos = "Bubble",
      },
      object "Runners" {
        turning(360, LAP_SECONDS), dinosaur.animator "crested",
        runner("Mother", mother, 115, object "Bubble" { position = { 0, 7, 2 } }),
        each(level - 1, function(index) return runner("Youngster", youngster, 92 - index * 19, false) end),
      },
    },
  }
end

local function hatchling(x, z)
  return { position = { x, 0, z }, rotation = -105, model(MODELS .. "hatchling"), animate "fairground/peek" }
end

return ride.levels("GROUND_FERRIS", build, {
  [5] = hatchling(-10.3, 11.3),
  [10] = {
    ride.plant { { "props/fossils/nest_bright", -7.5, -12.5, 0, 1.2 }, { "props/furniture/balloons", -11.6, 7.6 } },
  },
  [17] = hatchling(-10.6, -11.2),
  [35] = { ride.plant { { "props/furniture/lamp_double", -7.6, 11 }, { "props/furniture/lamp_double", -8.2, -9.6 } } },
  [50] = { ride.plant { { "plants/trees/blossom_spreading", 7, 15.3, 0, 0.8 }, { "plants/trees/blossom", 7, -14.8 } } },
  [75] = hatchling(-4, 14),
  [175] = { position = { -3.5, 0, -13.8 }, ride.still(MODELS .. "great_egg") },
  [250] = { position = { 3, 0, 15 }, ride.still(MODELS .. "great_egg") },
})
