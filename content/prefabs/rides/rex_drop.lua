-- The T-Rex Drop: cars wind up a spire of rock and dive into the jaws of a rex who has sat down to lunch.
local course = require("models.rides.lib.courses").drop
local dinosaur = require "lib.dinosaur"
local ride = require "prefabs.rides.lib.ride"
local track = require "prefabs.rides.lib.track"

local MODELS = "rides/rex_drop/"

local garden = ride.plant {
  { "plants/ferns/tree", 11, 14 }, { "plants/palms/tall", 11.4, -2.4, 30 }, { "plants/palms/medium", 11.2, -14.4 },
  { "plants/ferns/cycad", 3.4, 15.4 }, { "plants/bushes/red", -11.6, 10 }, { "plants/ferns/broad", 9.6, 4 },
  { "plants/trees/light", 10.6, 9, 0, 0.9 }, { "plants/ferns/ground", -6.4, 14.8 },
  { "plants/flowers/red", -11.8, 6.4 },
  { "plants/bushes/round", -11.4, -14.6 }, { "props/rocks/mossy", 7, 14.8, 0, 0.8 },
  { "plants/ferns/ground", 11.4, -9 },
  { "props/fossils/bone", -6.6, 6, 40 }, { "plants/flowers/mixed", -1, 15.2 }, { "plants/bushes/light", 7.4, 1 },
  { "plants/ferns/cycad", -2.4, 0.6, 0, 0.8 }, { "plants/flowers/white", -5.6, -14.8 },
  { "plants/bushes/wide", 1, -15.2 },
}

local function build(level)
  local car = track.car { cabin = MODELS .. "car_" .. level, seats = track.twoByTwo(0.55, 1.1) }
  return track.train(SplinePingPongPathGame, course.path(level), { car = car }), {
    Garden = { garden },
    Grounds = { ride.still(MODELS .. "grounds_" .. level) },
    Rex = {
      position = course.throat, rotation = -38, model(MODELS .. "rex_" .. level), animate "tracked_rides/hunger",
    },
  }
end

local youngster = dinosaur.tyrant { scale = 0.3, head = 1.4 }

local function beggar(x, z, rotation)
  return { position = { x, 0, z }, rotation = rotation, model(youngster), dinosaur.animator("tyrant", "Roar") }
end

return ride.levels("UpDownGame", build, {
  [5] = { position = { -4, 0, -12 }, ride.still(MODELS .. "ketchup") },
  [10] = { ride.plant { { "props/fossils/skull", -6.4, 3.6, -40, 0.8 }, { "props/furniture/balloons", -12, 2 } } },
  [17] = beggar(-9.4, 14, -150),
  [35] = { position = { -2.6, 0, -13.4 }, ride.still(MODELS .. "mustard") },
  [50] = { ride.plant { { "props/furniture/lamp_double", -12, 5 }, { "props/furniture/lamp_double", -6.8, -3.6 } } },
  [75] = beggar(-8.4, -14.6, -40),
  [175] = { ride.plant { { "props/curios/crystals", -3, 15, 0, 1.2 }, { "props/curios/crystals", 10, -5.6, 0, 1.4 } } },
  [250] = { ride.plant { { "props/fossils/tusks", -9.4, 6, 10, 0.8 }, { "props/fossils/tusks", -9.6, 2.6, 0, 0.8 } } },
})
