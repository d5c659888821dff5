-- The Raptor Coaster's picture for the screens: its first train plunges past the volcano, towards the viewer.
local palette = require "lib.palette"
local plan = require "models.rides.lib.coaster_plan"
local shapes = require "lib.shapes"
local spline = require "lib.spline"
local track = require "prefabs.rides.lib.track"
local volcano = require "lib.volcano"

local TRAIN, STYLE = "rides/raptor_train/", plan.levels[1]
local RIDERS = { "dino_kid", "student", "sunbather", "fan", "backpacker" }
local MOUNTAIN, MOUNTAIN_SCALE = { 4, 0, -0.6 }, 0.29
local FRONT_CAR_AT = 16.5

local path = {
  bank = 12, { 3.6, 4, 11 }, { 1, 5, 9 }, { -1.2, 4, 6 }, { -2.4, 1.8, 2.4 }, { -2.8, 1, -2 }, { -3.6, 1.6, -7 },
}
local curve = spline.measure(path)

local function car(name, index)
  local frame = curve.at(FRONT_CAR_AT - (index - 1) * plan.CAR_SPACING)
  return group {
    position = frame.position, rotation = frame.rotation, use(TRAIN .. name .. "_1") {}, use(TRAIN .. "cabin_1") {},
    each(plan.SEATS, function(seat, number)
      return use("people/guests/" .. RIDERS[(index + number) % #RIDERS + 1]) { position = { seat[1], 0.9, seat[3] } }
    end),
  }
end

return Model {
  track.rails(path, STYLE.rails), track.supports(path, STYLE.posts), each({ "front", "middle", "middle", "rear" }, car),
  group {
    position = MOUNTAIN, scale = MOUNTAIN_SCALE, use(volcano.mountain) {}, use(volcano.lava) {},
    each(3, function(puff)
      return shapes.ball {
        position = { 0, volcano.HEIGHT + puff * 2.6, puff * (1 - puff) }, radius = 1.4 + puff * 0.6,
        paint = palette.white,
      }
    end),
  },
  use "plants/palms/short" { position = { 2, 0, -7.4 } },
}
