-- The templates of the pool group "Guest".
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local SIZES = {
  dino_kid = 0.8, balloon_kid = 0.78, backpacker = 1.04, photographer = 1.02, grandmother = 0.95, sunbather = 1,
  student = 1, fan = 0.98,
}

local poses = AnimatorController {
  state "Idle" { clip = "people/idle" },
  state "Walk" { clip = "people/walk" },
  state "Sit" { clip = "people/sit" },
}

local crown = Model {
  paint = palette.gold,
  lathe { sides = 5, rotation = 36, { 0.3, 0 }, { 0.4, 0.26, paint = palette.red }, { 0, 0.36 } },
  shapes.around(5, 0.32, shapes.cone {
    position = { 0, 0.2, 0 }, radius = 0.17, height = 0.42, sides = 4, open = true,
  }),
}

local guests = {}
for name, size in pairs(SIZES) do
  guests[name] = object "Guest" {
    Guest { bubblePos = "Bubble anchor", vipEffect = "VIP marker" },
    GuestSpeedController {},
    GuestAnimation {},
    PositionConstraint {},
    PositionConstrain {},
    object "Figure" {
      scale = size,
      model("people/guests/" .. name),
      Animator { controller = poses, randomStart = true },
    },
    object "Hand" { position = { 0.5 * size, 0.75 * size, 0.36 * size }, Seat {} },
    object "Bubble anchor" { position = { 0, 2.4 * size, 0 } },
    object "VIP marker" {
      position = { 0, 2.3 * size + 0.3, 0 },
      model(crown),
      animate(Clip { seconds = 2, spin(WHOLE, { 0, 144, 0 }), bob(WHOLE, { 0, 0.08, 0 }) }),
    },
  }
end
return guests
