-- The Tricera Cinema: a horned giant lies on the lawn, and a chase is shown on its frill.
local dinosaur = require "lib.dinosaur"
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local props = require "lib.props"
local ride = require "prefabs.rides.lib.ride"
local shapes = require "lib.shapes"
local size = require("models.rides.lib.measures").cinema

local MODELS = "rides/tricera_cinema/"
local FLOORS = { "f3cf8f", "b9b0f5", "5a5ac0" }
local GIANT = { 3.4, 0, 0 }
--- Where the sofas stand, in the order of opening: x, z and the way they face.
local SOFAS = { { -5.2, 4.6, 104 }, { -5.2, -4.6, 76 }, { -8.8, 5, 100 }, { -8.8, -5, 80 } }

--- A dinosaur pressed flat against the screen, where it runs to and fro.
local function actor(plan, look, scale, from, to, depth)
  return object "Actor" {
    position = { from, -0.44, depth }, rotation = -90, scale = { 0.002, scale, scale },
    TweenAnimation {
      move = { to, -0.44, depth }, seconds = 3, ease = "InOutSine", loops = FOR_EVER, loopMode = "BackAndForth",
    },
    model(dinosaur[plan](look), ride.GLOWING), dinosaur.animator(plan, "Run"),
  }
end

local picture = object "Picture" {
  position = { 0, size.picture, 0 },
  object "Backdrop" { model(MODELS .. "film", ride.GLOWING), animate "fairground/film" },
  actor("tyrant", { head = 1.25 }, 0.082, 0.42, 0.15, 0.075),
  actor("raptor", { head = 1.5, color = palette.blue, accent = palette.yellow }, 0.075, -0.35, -0.68, 0.085),
}

local function sofaAt(index)
  return { position = { SOFAS[index][1], 0, SOFAS[index][2] }, rotation = SOFAS[index][3] }
end

local function sofas(level)
  return ride.wheelCars(function(index)
    return with(sofaAt(index), {
      ride.still(MODELS .. "sofa_" .. level),
      each({ -0.5, 0.5, -1.5, 1.5 }, function(place) return ride.seat { place * size.seatPitch, size.cushion, 0 } end),
    })
  end)
end

local function floor(level)
  local hall = { round = 3, { -11, -9.5 }, { 3, -11.5 }, { 3, 11.5 }, { -11, 9.5 } }
  return Model {
    fairground.paving { round = 1, { -13.5, -9 }, { -9, -9 }, { -9, 2 }, { -13.5, 2 } },
    group { position = { 0, 0.04, 0 }, fairground.paving(with(hall, { paint = FLOORS[level] })) },
    shapes.row(5, { -9.4, 0.135, 0 }, { 1.4, 0.135, 0 }, shapes.row(7, { 0, 0, -8.1 }, { 0, 0, 8.1 },
      extrude { points = shapes.circle(1.35, 4), rotation = 45, paint = palette.shade(FLOORS[level], 0.92) })),
    box { position = { -7.5, 0, 0 }, size = { 11, 0.16, 2.4 }, paint = level > 1 and palette.red or palette.teal },
    level == 3 and each({ -1, 1 }, function(side)
      return shapes.row(4, { -9.5, 0.15, side * 8.7 }, { -2.5, 0.15, side * 9.7 },
        extrude { points = shapes.star(0.65, 0.28), paint = palette.gold })
    end),
  }
end

local function sides(level)
  return Model(each({ -1, 1 }, function(side)
    local tops = { { -10.5, 3.6, side * 10.3 }, { -5, 4.2, side * 11.3 }, { 0, 4.8, side * 12.3 } }
    if level == 1 then return props.fence(each(tops, function(top) return { top[1], top[3] } end)) end
    return fairground.garland(tops, palette.berry, level == 3 and { palette.gold, palette.white } or nil)
  end))
end

local garden = ride.plant {
  { "plants/trees/slim", 11, 14.5 }, { "plants/trees/slim", 11, -14.5 }, { "plants/trees/fruit", 10.5, 10 },
  { "plants/trees/round", 10.5, -10 }, { "plants/palms/tall", 11.5, 4.5 }, { "plants/palms/tall", 11.5, -4, 120 },
  { "plants/palms/medium", 6.5, -14.3 }, { "plants/ferns/tree", 6.8, 14.8 }, { "plants/ferns/cycad", 2.5, -14.3 },
  { "plants/bushes/red", 3, 15 }, { "plants/ferns/broad", 6, -10.5 }, { "plants/bushes/wide", -11.3, 14.5 },
  { "plants/bushes/pink", -11.3, -14.5 }, { "plants/flowers/red", -11.8, 10.8 },
  { "plants/flowers/yellow", -11.5, -11.3 },
  { "plants/flowers/white", -4.5, 15 }, { "plants/flowers/mixed", -4.5, -15 }, { "plants/ferns/ground", -0.5, 15 },
  { "props/furniture/bin", -9.5, 8.8 }, { "props/furniture/picnic_table", -7.8, -13.3, 80 },
  { "plants/flowers/tuft", -1, -14.5 }, { "plants/flowers/yellow", -8, 13.5 },
}

local function build(level)
  return SubCinema { wheelCars = ride.names "Car" }, {
    Garden = { garden, ride.flat(floor(level)), ride.still(sides(level)) },
    Giant = {
      position = GIANT, rotation = ride.FRONT, scale = size.screen[level],
      object "Head" { model(MODELS .. "head_" .. level), animate "fairground/lounge" },
      object "Frill" {
        rotation = { -size.tilt, 0, 0 }, ride.still(MODELS .. "frill_" .. level), picture,
        object "Lights" { model(MODELS .. "lights_" .. level, with(ride.GLOWING, { static = true })) },
      },
    },
    Stalls = {
      object "Cushions" { copies(MODELS .. "rug", each(ride.VEHICLES, sofaAt)) },
      sofas(level),
    },
    Projector = {
      position = { -9.3, 0.1, 0 }, rotation = 90, model(MODELS .. "projector"), animate "fairground/project",
    },
  }
end

local function searchlight(z)
  return {
    position = { 3, 0, z }, animate "fairground/search", model(MODELS .. "searchlight"),
    object "Beam" { model(MODELS .. "beam", with(ride.GLOWING, { tint = "ffffff70" })) },
  }
end

local statuette = Model {
  shapes.cylinder { radius = 1.3, top = 1, height = 1.4, paint = palette.ink },
  use(dinosaur.horned { scale = 0.3, head = 1.3 }) { position = { 0, 1.4, 0 }, repaint = palette.gold },
}

return ride.levels("CINEMA", build, {
  [5] = { position = { -7.5, 0, 13.3 }, ride.still(MODELS .. "popcorn") },
  [10] = { position = { -3.5, 0, 13.8 }, ride.still(MODELS .. "soda") },
  [17] = { ride.plant { { "props/parasols/red", -3.8, -13.8 } } },
  [35] = { ride.plant { { "props/furniture/balloons", -11.8, 12.3 }, { "props/furniture/balloons", -10, -12 } } },
  [50] = searchlight(-12.8),
  [75] = searchlight(13.2),
  [175] = { position = { -1, 0, -9 }, rotation = -70, ride.still(statuette) },
  [250] = { position = { -1, 0, 9 }, rotation = -130, ride.still(statuette) },
})
