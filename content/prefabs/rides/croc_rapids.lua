-- The Croc Rapids: round rafts spin through a jungle, up a flume, and out over a fall from a giant crocodile's jaws.
local course = require("models.rides.lib.courses").rapids
local dinosaur = require "lib.dinosaur"
local effects = require "lib.effects"
local fairground = require "models.rides.lib.fairground"
local ride = require "prefabs.rides.lib.ride"
local track = require "prefabs.rides.lib.track"

local MODELS = "rides/croc_rapids/"

local garden = ride.plant {
  { "plants/palms/medium", 5.6, 9.8, 40, 0.9 }, { "plants/ferns/broad", 2.4, 9.9 }, { "plants/bushes/red", 4.6, -7.6 },
  { "plants/flowers/reeds", -6.2, 5.4 }, { "plants/flowers/reeds", -6, -2.6 },
  { "plants/ferns/cycad", -5, -9.4, 0, 0.7 },
  { "plants/ferns/cycad", 5.6, 2.8, 0, 0.8 }, { "plants/palms/tall", 11.4, 3.4, 200 },
  { "plants/bushes/white", -11.4, 14.2 }, { "plants/ferns/broad", -11, -14 }, { "plants/flowers/reeds", -12, 8 },
  { "plants/trees/dark", 11.8, 14.8, 0, 0.8 }, { "plants/flowers/red", -2.6, -9.6 }, { "plants/flowers/tuft", -6, 2 },
}

local function raft(level)
  return track.car {
    cabin = MODELS .. "benches", facing = "Upright", offset = { 0, 0.1, 0 },
    seats = each(ride.SEATS, function(seat)
      return ride.seat(fairground.polar(0.85, seat * 90, 0.55), seat * 90 + 180)
    end),
    model(MODELS .. "raft_" .. level), animate "tracked_rides/whirl",
  }
end

local function build(level)
  return track.train(SplineGameShowPeople, course.path(level), { car = raft(level), spacing = 4.2 }), {
    Garden = { garden, ride.water(MODELS .. "water") },
    River = {
      ride.still(MODELS .. "banks"),
      object "Foam" { model(MODELS .. "foam", { shadow = false }), animate("tracked_rides/current/level_" .. level) },
      effects.spray "Spray" { position = { -1.6, 0.2, course.FALL_Z + 0.4 } },
    },
    Works = { ride.still(MODELS .. "works_" .. level) },
    Giant = { model(MODELS .. "giant_" .. level), animate "tracked_rides/yawn" },
  }
end

local function basking(x, z, rotation)
  return { position = { x, 0, z }, rotation = rotation, model "animals/crocodile", animate "animals/basking" }
end

return ride.levels("RIVER_GAME", build, {
  [5] = basking(-2.6, 9.8, -92),
  [10] = { ride.plant { { "props/furniture/barrel", -12, 5 }, { "props/furniture/crate", -12.2, 6.4 } } },
  [17] = basking(-5.4, -5.2, -10),
  [35] = { ride.plant { { "props/furniture/torch", -6.2, 0 }, { "props/furniture/torch", -6.2, 7.4 } } },
  [50] = { ride.plant { { "plants/palms/twin", 11.8, -15, 0 }, { "plants/bushes/pink", -1, 16.2 } } },
  [75] = {
    position = { 2.4, 0, 3 }, rotation = -60, model(dinosaur.sailback { scale = 0.42, head = 1.3 }),
    dinosaur.animator("sailback", "Eat"),
  },
  [175] = { position = { -10.4, 0, -14.4 }, rotation = -40, ride.still(MODELS .. "idol") },
  [250] = { position = { -10.8, 0, 14.6 }, rotation = -140, ride.still(MODELS .. "idol") },
}, each({ -6, 0, 6 }, function(z)
  return object "Raft" { position = { -9, 0.2, z }, model(MODELS .. "raft_3") }
end))
