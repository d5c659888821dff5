-- The Volcano Express: a mine train climbs through red badlands and crosses the lava inside a giant's ribs.
local course = require("models.rides.lib.courses").express
local dinosaur = require "lib.dinosaur"
local effects = require "lib.effects"
local emitters = require "prefabs.effects.lib.emitters"
local palette = require "lib.palette"
local ride = require "prefabs.rides.lib.ride"
local track = require "prefabs.rides.lib.track"

local MODELS = "rides/volcano_express/"
local COUPLING = 3.1

local eruption = effects.define {
  loop = true, prewarm = true,
  emitters.puffs {
    rate = 9, angle = 20, speed = { 9, 13 }, gravity = 16, life = { 1.1, 1.4 }, size = { 0.6, 1.1 }, shader = "Unlit",
    colors = { "ff6a1f", "ff9226", "ffc22e" },
  },
}

local garden = ride.plant {
  { "plants/ferns/cycad", 0, -10.4, 0, 0.8 }, { "plants/flowers/tuft", -6.6, -6 },
  { "plants/ferns/horsetails", -12, 9 }, { "plants/flowers/yellow", -6.6, -10.6 }, { "props/rocks/pebbles", 1, 11.4 },
  { "props/fossils/bone", -7, 7.6, 30 }, { "plants/ferns/cycad", 2.4, 15.6, 0, 0.7 },
  { "plants/flowers/tuft", 7.4, -6.6 },
  { "props/fossils/ammonite", -0.6, -7.4 }, { "props/furniture/barrel", -12, 5.6 },
}

local function train(level, path)
  local function wagon(further)
    return track.car {
      cabin = MODELS .. "cabin_" .. level, seats = track.twoByTwo(0.9, 1.05), model(MODELS .. "wagon"), further,
    }
  end
  local engine = object "Engine" {
    model(MODELS .. "engine_" .. level),
    effects.smoke "Steam" { position = { 0, 3.5, 1.9 }, scale = 0.4 },
  }
  return track.train(SplineGameShowPeople, path, {
    car = wagon(false), leading = { wagon(engine) }, spacing = COUPLING,
  })
end

local function build(level)
  local crater = { course.volcano[1], course.peak[level], course.volcano[3] }
  return train(level, course.path(level)), {
    Garden = { garden },
    Badlands = { ride.still(MODELS .. "badlands_" .. level) },
    Lava = {
      model(MODELS .. "lava_" .. level, ride.GLOWING), animate "tracked_rides/simmer",
      effects.smoke "Smoke" { position = crater, scale = 0.6 + level * 0.2 },
      level > 1 and eruption "Eruption" { position = crater, scale = level * 0.36 },
    },
    Miner = {
      position = ({ { 3, 4.1, -8 }, { -4.2, 3.1, -8.4 }, { -4.2, 3.7, -8.4 } })[level], rotation = -50,
      model(MODELS .. "miner"), dinosaur.animator "armoured",
    },
  }
end

return ride.levels("HILL_TRACK", build, {
  [5] = { ride.plant { { "props/dig/spade", -1.4, -10.8 }, { "props/furniture/crate", -12, 7.2 } } },
  [10] = { ride.plant { { "props/fossils/tusks", -6.6, -12.6, 125, 0.85 } } },
  [17] = { ride.plant { { "props/curios/crystals", 0.6, -7.8 }, { "props/curios/crystals", -7.6, 15 } } },
  [35] = { ride.plant { { "props/dig/tent", -10.8, -14.6, -70, 0.7 } } },
  [50] = {
    ride.plant { { "props/furniture/lamp_double", -12.2, 3.6 }, { "props/furniture/lamp_double", -12.2, -10.4 } },
  },
  [75] = { ride.plant { { "plants/trees/conifer_tall", 12, 9.6 }, { "plants/trees/conifer", 6.6, -15.6 } } },
  [175] = {
    ride.plant { { "props/curios/crystals", 1.4, 11.4, 0, 1.3 }, { "props/curios/crystals", 8, -7.6, 0, 1.6 } },
  },
  [250] = {
    position = { -3, 0, 16 }, rotation = -110,
    ride.still(Model { use(MODELS .. "miner") { repaint = palette.gold } }),
  },
})
