-- A young dinosaur on a podium, under an arc of five stars.
local dinosaur = require "lib.dinosaur"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local ARC_RADIUS, ARC_CENTRE = 2.5, 2.5

local function star(index)
  local angle = (index - 3) * 33
  local size = 0.86 - 0.1 * math.abs(index - 3)
  local place = { ARC_RADIUS * math.sin(math.rad(angle)), ARC_CENTRE + ARC_RADIUS * math.cos(math.rad(angle)), -0.7 }
  return {
    shapes.rod {
      from = { 0, 0.6, -1 }, to = { place[1], place[2], -1 }, radius = 0.06, sides = 4, paint = palette.white,
    },
    part("star" .. index) {
      pivot = place,
      shapes.plate {
        points = shapes.star(size, size / 2), thickness = 0.3, position = place, rotation = { -48, 0, -angle },
        paint = "ffb81f",
      },
    },
  }
end

return Model {
  lathe { sides = 16, paint = stripes { palette.red, palette.white }, { 1.9, 0 }, { 1.9, 0.5 } },
  lathe { sides = 16, paint = palette.gold, { 2, 0.5 }, { 2, 0.65 }, { 1.7, 0.7 } },
  shapes.cylinder { radius = 1.6, height = 0.08, sides = 16, position = { 0, 0.7, 0 }, paint = palette.berry },
  each(5, star),
  use(dinosaur.tyrant { color = palette.teal, accent = palette.yellow, head = 1.35, scale = 0.34 }) {
    position = { 0, 0.78, 0.5 }, rotation = 35, parts = true,
  },
}
