-- The Plesio Lagoon: four plesiosaurs carry their riders in shells, once round an island.
local course = require("models.rides.lib.courses").lagoon
local dinosaur = require "lib.dinosaur"
local effects = require "lib.effects"
local palette = require "lib.palette"
local ride = require "prefabs.rides.lib.ride"
local track = require "prefabs.rides.lib.track"

local MODELS = "rides/plesio_lagoon/"
local SCALE = 0.82
local HIDES = { "6f7df5", palette.pink, palette.yellow, palette.purple }

local garden = ride.plant {
  { "plants/palms/leaning", 11, 14.4, 220 }, { "plants/palms/twin", 11.2, -14.4 },
  { "plants/palms/short", -10.6, 14.4 },
  { "props/beach/starfish", -11.4, 7, y = 0.06 }, { "props/beach/shell", -11.4, -11.4 },
  { "props/rocks/medium", -8.4, -15 },
  { "plants/bushes/pink", -11.6, -14.4 }, { "plants/flowers/white", -12, 11 },
  { "plants/palms/short", 3.2, -5, 0, 0.8, y = 0.4 },
}

local function plesiosaur(color)
  return model(dinosaur.swimmer { color = color, accent = palette.white, scale = SCALE, head = 1.2, neck = 0.85 })
end

local function swimmer(level, color)
  return track.car {
    cabin = MODELS .. "howdah_" .. level, seats = track.twoByTwo(1.95, 1.1), facing = "Upright",
    object "Swimmer" {
      position = { 0, 0, 0.3 }, plesiosaur(color),
      Animator { controller = "tracked_rides/paddling", randomStart = true }, WaterDinoAnimControl {},
    },
  }
end

local function build(level)
  local swimmers = each(HIDES, function(color) return swimmer(level, color) end)
  return track.train(SubWaterDino, course.path, { car = swimmers[1], leading = swimmers, spacing = 10 }), {
    Garden = { garden, ride.water(MODELS .. "water") },
    Beach = { ride.flat(MODELS .. "beach") },
    Pier = { ride.still(MODELS .. "pier_" .. level) },
    Island = {
      ride.still(MODELS .. "island_" .. level),
      each(level - 1, function(index) return effects.jet "Fountain" {
        position = { -1.6, 0.4, index == 1 and -6 or 6.2 },
      } end),
    },
  }
end

local function leapingFish(x, z)
  return { position = { x, -0.3, z }, model(MODELS .. "fish"), animate "tracked_rides/leap" }
end

return ride.levels("WATER_DINO", build, {
  [5] = leapingFish(-7.4, 11),
  [10] = { ride.plant { { "props/beach/castle", -11.4, 9.4 }, { "props/beach/crab", -11.6, 5.2, -90 } } },
  [17] = leapingFish(8.4, -12),
  [35] = { position = { -10.4, 0, -12.8 }, rotation = -90, ride.still(MODELS .. "clam") },
  [50] = {
    ride.plant { { "props/furniture/lamp", -12.2, 3, y = 0.5 }, { "props/furniture/lamp", -12.2, -8.6, y = 0.5 } },
  },
  [75] = leapingFish(9.4, 10),
  [175] = { position = { -7.6, 0, 14.8 }, ride.still(MODELS .. "golden_shell") },
  [250] = { position = { -5.6, 0, -15 }, ride.still(MODELS .. "golden_shell") },
}, each({ 6, -6 }, function(z, index)
  return object "Swimmer" { position = { -7, 0.2, z }, rotation = 200, plesiosaur(HIDES[index]) }
end))
