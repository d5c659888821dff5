-- A volcano at the island's own size: the models of the mountain and of its lava, and its height.
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local BASALT, HEIGHT = "7d5a58", 23

--- The mountain's radius at each height.
local SLOPE = { { 17, -1 }, { 14.6, 2.2 }, { 11.6, 6.5 }, { 9, 11.5 }, { 6.9, 17 }, { 5.6, HEIGHT } }

--- It runs down the slope and swells into a tongue at its end.
local function lavaFlow(heading, rings, seed)
  local roll = dice(seed)
  local points = each(rings, function(step)
    local radius, y = table.unpack(SLOPE[#SLOPE + 1 - step])
    return { step == 1 and 0 or roll(-1.9, 1.9), y - 0.2, radius, step == rings and 1.5 or roll(0.9, 1.4), 0.75 }
  end)
  local last = points[rings]
  table.insert(points, 1, { 0, HEIGHT - 0.8, 3.6, 1.4, 0.5 })
  table.insert(points, { last[1], last[2] - 1.3, last[3] + 1.1, 0 })
  return loft {
    sides = 8, smooth = 3, rotation = heading, points = points,
    paint = topped { top = "ff9226", side = "f5501e", slope = 0.42 },
  }
end

local function slope(index, paint)
  return { SLOPE[index][1], SLOPE[index][2], paint = mottled { paint, amount = 0.09 } }
end

--- A rib of rock on the flank.
local function buttress(index)
  local height = 7 + index * 5 % 4 * 1.8
  return lathe {
    sides = 5, jitter = 0.16, seed = index, rotation = { -9, 0, 0 },
    paint = mottled { palette.shade(BASALT, 1.25), amount = 0.08 },
    { 4, -1 }, { 2.6, height * 0.55 }, { 1.4, height }, { 0, height + 0.4 },
  }
end

local mountain = Model {
  lathe {
    sides = 15, jitter = 0.06, seed = 3,
    slope(1, palette.grass), slope(2, palette.shade(BASALT, 1.35)), slope(3, palette.shade(BASALT, 1.2)),
    slope(4, BASALT), slope(5, palette.shade(BASALT, 0.85)), slope(6, palette.shade(BASALT, 1.1)),
    { 4.6, HEIGHT + 0.2, paint = "b8452e" }, { 3.8, HEIGHT - 1.6 },
  },
  group {
    rotation = 250,
    shapes.row(5, { -4, 0, 16.4 }, { 4, 0, 16.4 }, function(index)
      return group {
        position = { 0, 0, 1.4 - math.abs(index - 3) * 0.9 }, props.rock(1 + index % 2 * 0.4, index, BASALT),
      }
    end),
  },
  group { rotation = 2, shapes.around(8, 12.2, buttress) },
}
local lava = Model {
  lathe {
    sides = 10, paint = palette.lava,
    { 4.3, HEIGHT - 1 }, { 2.6, HEIGHT - 0.7, paint = "ffc22e" }, { 0, HEIGHT - 0.4 },
  },
  group {
    rotation = 250,
    lathe {
      position = { 0, 0, 15.4 }, scale = { 1.5, 1, 0.85 }, sides = 9, paint = palette.lava,
      { 2.7, 0 }, { 2.3, 1.1, paint = "ff9226" }, { 1.3, 1.5, paint = "ffc22e" }, { 0, 1.7 },
    },
  },
  lavaFlow(250, 5, 1), lavaFlow(203, 3, 2), lavaFlow(297, 4, 4),
}

return { mountain = mountain, lava = lava, HEIGHT = HEIGHT }
