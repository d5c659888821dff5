-- The paths of the drop, the rapids, the express and the lagoon at each model level, and what stands along them.
-- Each starts where the front vehicle waits.
local polar = require("models.rides.lib.fairground").polar
local spline = require "lib.spline"

local function joined(first, second, ...)
  return second and joined(with(first, second), ...) or first
end

local drop = {
  tower = { 1, 0, 7 }, top = { 13.5, 16, 18.5 }, turns = { 1.25, 2.25, 3.25 },
  --- The cars dive down the throat, and come up again inside the station, where they wait out of sight.
  throat = { 3.4, 0, -7.4 }, station = { -9.6, 0, -8 }, rexScale = { 0.9, 1, 1.15 },
}

--- The radius of the spiral at a share of its height.
function drop.spiral(share) return 6.4 - 2.4 * share end

--- The way above ground, from the station into the throat.
function drop.track(level)
  local top, steps = drop.top[level], math.floor(drop.turns[level] * 8)
  local x, z, front = drop.throat[1], drop.throat[3], drop.station[1]
  local climb = each(steps + 1, function(index)
    local share = (index - 1) / steps
    local point = polar(drop.spiral(share), (index - 1) * 45, 1.8 + (top - 1.8) * share)
    return { drop.tower[1] + point[1], point[2], drop.tower[3] + point[3] }
  end)
  local start = { { front, 0.5, -8 }, { front, 0.5, -3 }, { front, 0.5, 4 }, { -8.4, 0.5, 9.4 }, { -4.4, 0.9, 12.7 } }
  return joined(start, climb, {
    { 4.4, top + 0.4, 2 }, { x + 0.5, top + 0.4, z + 5 }, { x + 0.1, top - 0.6, z + 1.8 }, { x, top - 3.6, z + 0.2 },
    { x, 5, z }, { x, 0, z },
  })
end

function drop.path(level)
  local x, z, front = drop.throat[1], drop.throat[3], drop.station[1]
  return with(drop.track(level), {
    closed = true, { x - 1, -3.4, z - 0.4 }, { x - 6, -4.2, z - 3 }, { front + 1, -3, -12.6 }, { front, -0.2, -10.4 },
  })
end

local rapids = { WIDTH = 3.9, WATER = 0.14, height = { 2.6, 4.2, 6 }, FALL_Z = -1.6, FLECKS = 22 }

--- The raised channel, from the foot of the lift to the foot of the fall.
function rapids.flume(level)
  local y, top, z = rapids.WATER, rapids.height[level], rapids.FALL_Z
  return {
    { -2.5, y, -13.2 }, { 1, y + top * 0.22, -13.4 }, { 5.5, top * 0.8, -13.2 }, { 9.3, top, -11 }, { 10.2, top, -7 },
    { 9.2, top, z - 1.6 }, { 6, top, z }, { 3.6, top * 0.88, z }, { 0.8, top * 0.26, z }, { -1.6, y, z + 0.5 },
  }
end

--- The river on the ground, from the fall to the station and from the station to the lift.
local meander = {
  { -3.4, 2 }, { -2.4, 5.8 }, { 2, 6.6 }, { 7, 6.2 }, { 10, 9.6 }, { 7.4, 13.2 }, { 1, 13.2 }, { -5.6, 13.4 },
  { -9, 9.6 }, { -9, 3 },
}
local departure = { { -9, -4 }, { -8.8, -9 }, { -6.4, -12.4 } }

local function afloat(points) return spline.level(points, rapids.WATER) end

local underFall, underLift = {
  { 1, rapids.FALL_Z }, { -1.6, rapids.FALL_Z + 0.5 },
}, { { -2.5, -13.2 }, { -0.5, -13.3 } }
rapids.river = afloat(joined(underFall, meander, departure, underLift))

function rapids.path(level)
  return joined({ closed = true }, afloat(departure), rapids.flume(level), afloat(meander))
end

local express = {
  volcano = { 4.6, 0, 3.4 }, peak = { 7.5, 11, 14 },
  pool = { { 0, 7 }, { -3.4, 8 }, { -6.4, 5.4 }, { -6.8, 0.4 }, { -5, -4.2 }, { -1, -4.4 }, { 1.6, -1.4 }, { 1, 3 } },
}

--- The first line only skirts the volcano; the later ones wind round it, over the lava and through a tunnel.
function express.path(level)
  local high = ({ 4, 6.4, 7.6 })[level]
  local start = {
    closed = true, bank = 8,
    { -9.6, 0.5, -5 }, { -8.6, 0.6, -10.6 }, { -4, high * 0.25, -13.6 }, { 2, high * 0.55, -13.6 },
    { 8, high * 0.85, -12 }, { 10.8, high, -6 },
  }
  local round = level == 1 and { { 11, high, 2 }, { 10.4, 3.2, 9 }, { 6.4, 2, 13.2 } } or {
    { 10.8, high + 0.3, 2 }, { 9.4, high, 7.6 }, { 4.6, high * 0.85, 10 }, { -0.6, high * 0.62, 8.4 },
    { -3, high * 0.5, 3.4 }, { -1.6, high * 0.42, -2.4 }, { 2.6, high * 0.33, -5 }, { 6.8, 1.8, -2.6 }, { 8, 1.4, 3 },
    { 8.2, 1.4, 9 }, { 5.4, 1.4, 13.4 },
  }
  return joined(start, round, { { 0, 1.6, 13.8 }, { -5.6, 0.8, 13.4 }, { -9.2, 0.5, 9.4 }, { -9.6, 0.5, 2 } })
end

local lagoon = { WATER = 0.14, island = { 1.2, 0, 0 } }
lagoon.path = spline.level({
  closed = true,
  { -6.6, -4 }, { -5.4, -9.4 }, { 0.6, -12 }, { 6.8, -10 }, { 9, -4 }, { 9, 4 }, { 6.8, 10 }, { 0.6, 12 },
  { -5.4, 9.4 }, { -6.6, 4 },
}, lagoon.WATER)

return { drop = drop, rapids = rapids, express = express, lagoon = lagoon }
