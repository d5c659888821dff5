-- The park's great gate, which spans two lanes, and the small one by which guests leave.
local lettering = require "models.way_in.lib.lettering"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local HALF_SPAN = 4.6

local function tusk(x, height, thickness)
  return {
    group { position = { x, 0, 0 }, props.rock(thickness * 1.4, 3) },
    loft {
      sides = 6, smooth = 2, paint = palette.bone,
      { x, 0, 0, thickness }, { x + 0.5, height * 0.4, -0.2, thickness },
      { x + 0.4, height * 0.75, -0.3, thickness * 0.7 }, { x - 0.5, height, -0.3, 0 },
    },
  }
end

local function board(width, height, depth, paint)
  return shapes.plate {
    points = shapes.rectangle(width, height), round = height * 0.3, thickness = depth, paint = paint,
  }
end

--- The great gate, with the name of its island on its board.
local function welcome(name)
  return Model {
    mirror { tusk(HALF_SPAN, 8, 0.5) },
    group {
      position = { 0, 6.2, 0.25 }, rotation = { -32, 0, 0 },
      board(10.6, 2.1, 0.36, palette.woodDark), board(10.2, 1.7, 0.46, palette.navy),
      lettering(name, { position = { 0, 0, 0.26 }, scale = { 1.02, 1.05, 1 }, fit = 9.4, paint = palette.white }),
      shapes.row(7, { -3.9, 1, 0 }, { 3.9, 1, 0 }, function(index)
        return shapes.plate {
          points = { { -0.4, 0 }, { -0.55, 0.4 }, { 0, 1 }, { 0.55, 0.4 }, { 0.4, 0 } }, thickness = 0.24,
          scale = 1.05 - math.abs(index - 4) * 0.13, paint = index % 2 == 0 and palette.orange or palette.yellow,
        }
      end),
    },
  }
end

return {
  -- Each island's gate names that island: the first as "welcome", the others after their climate.
  welcome = welcome "FOSSIL COVE",
  welcome_frost = welcome "FROSTBITE BAY",
  welcome_amber = welcome "AMBER WOODS",
  welcome_blossom = welcome "BLOSSOM REEF",
  welcome_aurora = welcome "AURORA PEAK",
  welcome_ember = welcome "EMBER ATOLL",
  welcome_comet = welcome "COMET'S LANDING",
  exit = Model {
    mirror { tusk(2.05, 4.9, 0.26) },
    group {
      position = { 0, 4, 0 }, rotation = { -30, 0, 0 },
      board(4.5, 1.05, 0.24, palette.woodDark), board(4.2, 0.8, 0.32, palette.green),
      shapes.row(3, { -1.1, 0, 0.16 }, { 1.1, 0, 0.16 },
        shapes.plate {
          points = { { -0.36, 0.26 }, { 0.36, 0.26 }, { 0, -0.28 } }, thickness = 0.1, paint = palette.white,
        }),
    },
  },
}
