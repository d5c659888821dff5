-- Measuring the curve that `sweep` draws and followers run on. A path is { closed =, bank =, { x, y, z }, ... }.

local spline = {}

--- The path's `length`, and `at(distance, right, up)`: the frame there, moved aside if asked. A frame has `position`,
--- `rotation` (Euler angles), `heading` (about y alone), `forward`, `up`, `right` and `distance`.
function spline.measure(path)
  local numbers = {}
  for _, point in ipairs(path) do
    assert(#point >= 3, "a point of a path needs x, y and z")
    table.move({ point[1], point[2], point[3], point[4] or 0 }, 1, 4, #numbers + 1, numbers)
  end
  local length, frameAt = measureSpline(numbers, path.closed, path.bank)

  local function at(distance, aside, above)
    local x, y, z, fx, fy, fz, ux, uy, uz, pitch, yaw, roll = frameAt(distance)
    local rx, ry, rz = uy * fz - uz * fy, uz * fx - ux * fz, ux * fy - uy * fx
    aside, above = aside or 0, above or 0
    return {
      position = { x + rx * aside + ux * above, y + ry * aside + uy * above, z + rz * aside + uz * above },
      rotation = { pitch, yaw, roll }, heading = math.deg(math.atan(fx, fz)),
      forward = { fx, fy, fz }, up = { ux, uy, uz }, right = { rx, ry, rz }, distance = distance,
    }
  end
  return { length = length, at = at }
end

--- Frames evenly spread along the whole path, about `spacing` apart, moved to the right and up if asked.
function spline.frames(path, spacing, aside, above)
  local curve = spline.measure(path)
  local gaps = math.max(1, math.floor(curve.length / spacing + 0.5))
  return each(path.closed and gaps or gaps + 1, function(index)
    return curve.at((index - 1) * curve.length / gaps, aside, above)
  end)
end

--- A path through points { x, z } of the ground, at a height.
function spline.level(points, y)
  local path = each(points, function(point) return { point[1], y or 0, point[2] } end)
  path.closed = points.closed
  return path
end

--- The outline { x, z } of a band along an open path, for `lake` and `extrude`.
function spline.ribbon(path, width, spacing)
  local outline = {}
  for _, frame in ipairs(spline.frames(path, spacing or 2)) do
    local x, z = frame.position[1], frame.position[3]
    local dx, dz = frame.right[1] * width / 2, frame.right[3] * width / 2
    table.insert(outline, { x + dx, z + dz })
    table.insert(outline, 1, { x - dx, z - dz })
  end
  return outline
end

return spline
