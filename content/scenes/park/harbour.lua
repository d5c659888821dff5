-- The pier in the cove, and the sea creature that lands VIP guests on it.
local dinosaur = require "lib.dinosaur"
local effects = require "lib.effects"
local footpaths = require "scenes.park.lib.footpaths"
local graph = require "lib.graph"
local layout = require "lib.layout"
local palette = require "lib.palette"
local pennants = require "lib.pennants"
local props = require "lib.props"
local shapes = require "lib.shapes"
local waterside = require "lib.waterside"

local PIER_X, ROOT_Z, LENGTH, WIDTH = -6.5, -16, 17, 3
local POLES = { -1.5, -7, -12.5 }
local berthZ = layout.berth[3]

local gangway = footpaths:node("gangway", { PIER_X + 2.5, 0.1, berthZ + 1 }, { single = true })
footpaths:node("pier", { PIER_X, 0.1, ROOT_Z }, { single = true })
footpaths:line { gangway, { PIER_X, 0.1, berthZ + 1.2 }, "pier" }
footpaths:line { "pier", { -8.6, 0, -14.4 }, { -11, 0, -13.4 }, footpaths:street { -12, 0, -12 }, width = 2.2 }

local pier = Model {
  position = { PIER_X, 0, ROOT_Z },
  group { rotation = 180, waterside.jetty(LENGTH, WIDTH) },
  group { position = { WIDTH / 2, 0, berthZ - ROOT_Z + 1 }, rotation = 90, waterside.jetty(2.2, 2.2) },
  box { position = { 0, 0.1, 1 - LENGTH / 2 }, size = { 1.3, 0.03, LENGTH - 2 }, paint = palette.berry },
  each(#POLES - 1, function(index)
    return props.bunting({ WIDTH / 2, 3.2, POLES[index] }, { WIDTH / 2, 3.2, POLES[index + 1] })
  end),
}
local flags = each(POLES, function(z, index)
  return { position = { PIER_X + WIDTH / 2, 0, ROOT_Z + z }, tint = index == 2 and palette.gold or palette.purple }
end)

local SWIM_LEVEL = layout.SEA_LEVEL - 0.4
local sea = graph.new()
local function buoy(name, x, z) return sea:node(name, { x, SWIM_LEVEL, z }) end
local function bend(x, z) return { x, SWIM_LEVEL, z } end
sea:line { buoy("berth", layout.berth[1], berthZ), buoy("mouth", -1, -50), bend(-3, -62), buoy("offing", -8, -74) }
sea:line { "offing", bend(-22, -72), buoy("south", -40, -66) }
sea:line { "offing", bend(8, -78), buoy("north", 30, -74) }

local howdah = group {
  lathe {
    sides = 8, paint = palette.berry, { 1.5, -0.5 }, { 1.4, 0.1, paint = palette.gold }, { 1.45, 0.6 },
    { 1.25, 0.6, paint = palette.cream }, { 0, 0.2 },
  },
  shapes.around(4, 1.25, shapes.cylinder { radius = 0.07, height = 2, sides = 4, paint = palette.gold }),
  lathe {
    sides = 8, paint = stripes { palette.purple, palette.white }, { 1.7, 1.8 }, { 1.7, 2.05 },
    { 0.4, 2.7, paint = palette.gold }, { 0, 3.3 },
  },
}

return object "Harbour" {
  object "Pier" { model(pier, { static = true }), pennants(flags) },
  object "Gangway" { position = footpaths:position(gangway) },
  object "Surfacing" {
    position = layout.berth,
    EventCallship { upgradeSecurityCarParkingEvent = action("Surfacing/Wait", "Restart") },
    object "Wait" {
      TweenAnimation { autoPlay = false, scale = 1, seconds = 2.2, onComplete = action("Spray", "Play") },
    },
    effects.splash "Spray" { scale = 2.5 },
  },
  sea:object("Sea route", ShipPath {}),
  object "Sea creature" {
    position = sea:position "mouth",
    Ship { MAX_SPEED = 5, ACCELERATION = 1 },
    RandomGraphWalk { abstractMovingObject = ".", delayNextNode = 4 },
    AdditionalGuestManager { harborNode = sea:id "berth", ship = ".", spawnPoint = "Gangway" },
    BoxCollider { center = { 0, 1.5, 0 }, size = { 6, 5, 17 } },
    object "Body" {
      model(dinosaur.leviathan { load = howdah }),
      Animator { controller = "animals/seaCreature" },
      WaterDinoRoar { state = "Roar" },
      WaterDinoIdle { state = "Moored" },
    },
  },
}
