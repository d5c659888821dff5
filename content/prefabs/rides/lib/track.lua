-- What the rides on a track share. One path gives the rails, the supports and the way that the cars take. Its first
-- point is where the front car waits. Nothing here may be turned or moved against the ride's own object.
local palette = require "lib.palette"
local ride = require "prefabs.rides.lib.ride"
local shapes = require "lib.shapes"
local spline = require "lib.spline"

local track = {}

local GAUGE, RAIL_RADIUS = 1.7, 0.2
--- A post keeps this far from any track that passes under it.
local CLEARANCE = 1.6

--- Shapes: two rails whose tops are level with the path. `look` has the paints `rail` and `sleeper`, and may have the
--- `gauge`, and the paint of a `spine` under the sleepers.
function track.rails(path, look)
  local gauge = look.gauge or GAUGE
  local function tube(aside, below, radius, paint)
    return shapes.tube {
      path = path, radius = radius, offset = { aside, -below }, sides = 4, step = 1.25, paint = paint,
    }
  end
  return {
    each({ -1, 1 }, function(side) return tube(side * gauge / 2, RAIL_RADIUS, RAIL_RADIUS * 1.2, look.rail) end),
    look.spine ~= nil and tube(0, 0.55, 0.3, look.spine),
    shapes.along(path, 1.25, box { position = { 0, -0.36, 0 }, size = { gauge, 0.16, 0.36 }, paint = look.sleeper }),
  }
end

local function standsOnTrack(top, frames)
  for _, frame in ipairs(frames) do
    local x, y, z = table.unpack(frame.position)
    if y < top[2] - 1.2 and (x - top[1]) ^ 2 + (z - top[3]) ^ 2 < CLEARANCE ^ 2 then return true end
  end
  return false
end

--- The points under the track, about `spacing` apart, from which a post reaches the ground without meeting the track.
function track.bearings(path, spacing)
  local frames = spline.frames(path, 1)
  return each(spline.frames(path, spacing, 0, -0.4), function(frame)
    local needsPost = frame.up[2] > 0.35 and frame.position[2] > 0.3
    if needsPost and not standsOnTrack(frame.position, frames) then return frame end
  end)
end

--- Shapes: posts on feet. `look` has their `paint`, and may have the `spacing` and the paint of each `foot`.
function track.supports(path, look)
  return each(track.bearings(path, look.spacing or 3.5), function(frame)
    local x, y, z = table.unpack(frame.position)
    local radius = 0.2 + y * 0.012
    return lathe {
      position = { x, 0, z }, sides = 5, open = true, paint = look.foot or palette.stone,
      { radius + 0.35, 0 }, { radius, math.min(0.5, y / 2), paint = look.paint }, { 0.18, y },
    }
  end)
end

--- Two rows of two seats at a height, with the rows `pitch` apart.
function track.twoByTwo(y, pitch)
  return each(ride.SEATS, function(seat) return { seat % 2 - 0.5, y, (seat <= 2 and 0.5 or -0.5) * pitch - 0.1 } end)
end

--- A car's template, facing +z. `seats` are the four places { x, y, z } of its cushions, or the seats themselves, and
--- `cabin` is the model that appears when they are bought. `facing` and `offset` are the follower's. The items are
--- further components and children, which show from the start.
function track.car(fields)
  return object "Car" {
    SplineFollower { facing = fields.facing, offset = fields.offset }, TrainCar { seatMesh = "Cabin" }, ScaleEffect {},
    object "Cabin" {
      model(fields.cabin),
      each(fields.seats, function(seat) return type(seat[1]) == "number" and ride.seat(seat) or seat end),
    },
    table.unpack(fields),
  }
end

--- The ride model of that class with its path, as the first result of a `build` for `ride.levels`. `train` has the
--- template of a `car`, and may have a list of templates for the `leading` cars and the `spacing` of the cars in units.
function track.train(class, path, train)
  return {
    class {
      trainCarPrefab = train.car, leadingCarPrefabs = train.leading,
      offSetTrainCar = train.spacing and train.spacing / spline.measure(path).length,
    },
    SplinePath(path),
  }
end

return track
