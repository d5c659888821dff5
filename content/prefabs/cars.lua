-- The templates of the pool group "Car". The limousine is also the pool "Black".
local coachwork = require "models.cars.lib.coachwork"
local palette = require "lib.palette"

local WHEEL_RADIUS, TRACK = 0.46, 0.92
local REVERSING_SPEED = 7
--- Degrees a frame for each unit of speed; much more, and the spokes seem to stand still.
local WHEEL_SPIN = 2
local WHEELS = { "Front right", "Front left", "Rear right", "Rear left" }

local function seat(name, x, z)
  return object(name) { position = { x, coachwork.SEAT_HEIGHT, z }, Seat {} }
end

local function wheels(axle)
  return {
    CarWheelAnimation { carWheelAnimations = WHEELS, multiplier = WHEEL_SPIN },
    each(WHEELS, function(name, index)
      local side = index % 2 == 1 and 1 or -1
      return object(name) {
        position = { side * TRACK, WHEEL_RADIUS, index <= 2 and axle or -axle }, rotation = { 0, 0, 90 },
        object "Tyre" { rotation = { side > 0 and 0 or 180, 0, 0 }, model("cars/parts/wheel", { shadow = false }) },
      }
    end),
  }
end

--- A shed swings about its own y axis, so that axis is laid across the car, and the piece is turned upright again.
local function hinged(position, shed, piece)
  return object "Hinge" {
    position = position, rotation = { 0, 0, 90 },
    object "Shed" { shed, object "Piece" { rotation = { 0, 0, -90 }, piece } },
  }
end

local function boot(z, tint)
  return hinged({ 0, 1.18, z }, CarShed {}, model("cars/parts/boot_lid", { tint = tint }))
end

local function foldingWindscreen(y, z)
  return hinged({ 0, y, z }, CanopyCarShed {}, model "cars/parts/windscreen")
end

local function gallop()
  local function leg(name, lag) return swing(name, { 38, 0, 0 }, { lag = lag }) end
  local run = Clip {
    seconds = 0.36,
    leg("frontR", 0), leg("frontL", 0.5), leg("hindR", 0.5), leg("hindL", 0),
    swing("head", { 6, 0, 0 }), swing("tail", { 0, 18, 0 }),
  }
  local idle = Clip { seconds = 3, swing("head", { 0, 22, 0 }), swing("tail", { 0, 16, 0 }, { times = 3 }) }
  return {
    Animator {
      controller = AnimatorController {
        state "Idle" { clip = idle },
        state "Run" { clip = run, speedParameter = "Multiplier" },
        transition { to = "Run", trigger = "Run" },
        transition { to = "Idle", trigger = "Idle" },
      },
    },
    Setidle { m_Animator = "Body" },
    CarWheelAnimation {
      OnCarGoBackward = { action("Body", "GoBackward") }, OnCarGoForward = { action("Body", "GoForward") },
    },
  }
end

local function car(body, fittings)
  return object "Car" {
    CarSeatingController {
      seatWithTwoPerson = { "Driver's seat", "Front seat" },
      seatWithThreePerson = { "Driver's seat", "Front seat", "Back seat" },
    },
    Car {}, CarSpeedController {}, CarShakeAnimation {},
    CarBackWardController { car = "Body", carForwardParent = ".", carBackwardParent = "Backward pivot" },
    object "Body" {
      model("cars/bodies/" .. body), fittings,
      seat("Driver's seat", -0.47, coachwork.FRONT_SEATS), seat("Front seat", 0.47, coachwork.FRONT_SEATS),
      seat("Back seat", 0, coachwork.BACK_SEAT),
    },
    object "Backward pivot" { rotation = { 0, 180, 0 }, Car { MAX_SPEED = REVERSING_SPEED } },
  }
end

return {
  limousine = car("limousine", { wheels(1.35), boot(-1.5, "565682") }),
  roadster = car("roadster", { wheels(1.35), boot(-1.48, palette.white) }),
  jeep = car("jeep", { wheels(1.3), foldingWindscreen(1.25, 0.98) }),
  bubble = car("bubble", { wheels(1.2), boot(-1.42, palette.pink) }),
  surf_van = car("surf_van", { wheels(1.35), foldingWindscreen(1.55, 1.1) }),
  dinosaur = car("dinosaur", gallop()),
}
