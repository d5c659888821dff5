-- The Raptor Coaster: a raptor of a train races round a volcano, driven by a real one on a treadwheel.
local dinosaur = require "lib.dinosaur"
local effects = require "lib.effects"
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local pennants = require "lib.pennants"
local plan = require "models.rides.lib.coaster_plan"
local ride = require "prefabs.rides.lib.ride"
local spline = require "lib.spline"
local track = require "prefabs.rides.lib.track"
local volcano = require "lib.volcano"

local MODELS, TRAIN = "rides/raptor_coaster/", "rides/raptor_train/"

local snapping = Clip {
  seconds = 2.4,
  swing("head", { 0, 12, 0 }), nod("jaw", { 16, 0, 0 }, { times = 2 }), swing("tail", { 0, 14, 0 }, { times = 2 }),
}

local function train(level)
  local function car(name, animator)
    return track.car {
      cabin = TRAIN .. "cabin_" .. level, seats = plan.SEATS,
      object "Raptor" { model(TRAIN .. name .. "_" .. level), animator or false },
    }
  end
  local middle = car "middle"
  return track.train(SplineGameShowPeople, plan.levels[level].path, {
    leading = { car("front", animate(snapping)), middle, middle }, car = car("rear", animate(snapping)),
    spacing = plan.CAR_SPACING,
  })
end

--- On the outside of the track, wherever it runs high and level.
local function trackFlags(level)
  return pennants(each(spline.frames(plan.levels[level].path, 5, 1.3, -0.4), function(frame, index)
    if frame.position[2] < 4.5 or frame.up[2] < 0.75 or frame.position[1] < 4 then return nil end
    local tint = palette.accents[index % #palette.accents + 1]
    return { position = frame.position, rotation = 170, scale = 0.8, tint = tint }
  end))
end

local function mountain(level)
  local scale = plan.levels[level].mountain
  return {
    position = plan.volcano,
    object "Rock" { scale = scale, ride.still(volcano.mountain) },
    object "Lava" { scale = scale, model(volcano.lava, { shader = "Unlit", shadow = false }) },
    effects.smoke "Smoke" { position = { 0, volcano.HEIGHT * scale[2], 0 }, scale = 0.6 + level * 0.15 },
  }
end

local runner = dinosaur.raptor { scale = 0.8, head = 1.4, color = palette.purple, accent = palette.yellow }

local function treadwheel(level)
  local wheel = plan.wheel
  return {
    position = wheel.position, ride.still(MODELS .. "wheel_stand"),
    DinoWheelAnim {
      eventStartReceived = "RollerCoasterStart", eventStopReceived = "RollerCoasterStop",
      tweenAnimations = { "Drum" }, dinoAnimator = "Runner", dinoBubblePos = "Bubble",
    },
    object "Drum" {
      position = { 0, wheel.axle, 0 }, model(MODELS .. "wheel_" .. level),
      TweenAnimation {
        autoPlay = false, rotate = { 360, 0, 0 }, relative = true, seconds = 1.8, ease = "Linear", loops = FOR_EVER,
      },
    },
    object "Runner" {
      position = { 0, wheel.axle + wheel.radius - 0.1, -0.2 }, rotation = 180,
      model(runner), dinosaur.animator "raptor",
      object "Bubble" { position = { 0, 5, 1 } },
    },
  }
end

local garden = ride.plant {
  { "plants/palms/tall", 11.8, -14.8, 40 }, { "plants/palms/medium", 12, 15, 200 },
  { "plants/bushes/red", -11.3, -13.6 },
  { "plants/ferns/cycad", -11.8, 14.8 }, { "plants/flowers/yellow", -12, -11 }, { "plants/ferns/broad", -9, -15 },
  { "plants/ferns/ground", 4.4, -9.4 }, { "plants/bushes/light", -5.6, 11 }, { "props/rocks/mossy", 6.2, 11, 0, 0.7 },
  { "plants/flowers/reeds", 6, 1.6 }, { "plants/flowers/reeds", 12, 5.6 }, { "plants/ferns/broad", 7.6, -15 },
  { "plants/bushes/round", 11.8, 10.4 }, { "plants/ferns/ground", 12, -6 }, { "props/rocks/small", 1.6, -1.6 },
  { "plants/flowers/red", -7, 15.4 }, { "plants/bushes/white", 0.5, 15.4 }, { "plants/flowers/mixed", 5, 15.2 },
  { "plants/ferns/broad", 5.4, 8.4 }, { "plants/ferns/cycad", 3.6, 11.8 }, { "plants/flowers/red", -0.4, 12 },
  { "plants/flowers/lily", 9.4, 3.4 }, { "props/rocks/pebbles", 4, -5 }, { "plants/ferns/ground", 3.4, 0.8 },
  { "props/rocks/medium", 7.4, -3.6, 50, 0.8 }, { "plants/flowers/yellow", -5.4, 13 },
  { "plants/flowers/tuft", 4.6, 4.6 }, { "plants/ferns/cycad", 6, -7.6 },
  { "props/fossils/bones", -1.4, 3.2, 20 }, { "plants/ferns/ground", -2.6, 12.4 }, { "plants/flowers/tuft", -2, -15.4 },
}

local function build(level)
  return train(level), {
    Ground = {
      ride.flat(MODELS .. "floor"), garden,
      ride.water(MODELS .. "pond"),
    },
    Track = { ride.still(MODELS .. "track_" .. level), trackFlags(level) },
    Bones = { ride.still(MODELS .. "bones_" .. level) },
    Station = { ride.still(MODELS .. "station_" .. level) },
    Volcano = mountain(level),
    Treadwheel = treadwheel(level),
  }
end

--- An addition that pops up about its own place.
local function prop(name, x, z, rotation, scale)
  return { position = { x, 0, z }, ride.plant { { name, 0, 0, rotation, scale } } }
end

local bunting = Model { fairground.garland({ { -12.4, 4, 12.8 }, { -7.4, 4, 16 } }, palette.red) }

local templates = ride.levels("ROLLER_COASTER", build, {
  [3] = prop("props/fossils/nest_bright", -4.6, -0.6, 0, 1.1),
  [5] = { ride.plant { { "props/furniture/torch", -12.6, 11.6 }, { "props/furniture/torch", -12.6, -6.8 } } },
  [7] = { ride.still(bunting) },
  [17] = prop("props/fossils/skull", -3, 12, -130, 1.1),
  [25] = prop("props/furniture/balloons", -12.4, -9.4),
  [35] = prop("plants/palms/twin", 5, 1.8, 90, 0.8),
  [75] = prop("props/curios/crystals", -7.6, -10.4),
  [100] = prop("plants/trees/blossom", 8, 15.6, 0, 0.8),
  [175] = prop("props/curios/crystals", -1.2, 0.4, 100, 1.2),
  [250] = { position = { -11.6, 0, -14.2 }, rotation = -160, ride.still(MODELS .. "statue") },
})
return with(templates, { portrait = object "Ride" { model("rides/raptor_poster") } })
