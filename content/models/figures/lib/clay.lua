-- The few strokes that figures are modelled with.
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local clay = {}

local balls = {}

--- A ball, or with three radii an egg. The small ones have fewer faces.
function clay.blob(position, radius, paint, rotation)
  local largest = type(radius) == "table" and math.max(table.unpack(radius)) or radius
  local sides = largest < 0.3 and 5 or largest < 0.9 and 7 or 10
  balls[sides] = balls[sides] or shapes.ball { radius = 1, sides = sides }
  return group { position = position, rotation = rotation, scale = radius, paint = paint, balls[sides] }
end

function clay.stick(from, to, radius, paint)
  return shapes.rod { from = from, to = to, radius = radius, paint = paint }
end

function clay.spike(from, to, radius, paint)
  return shapes.rod { from = from, to = to, radius = radius, tip = 0, paint = paint or palette.white }
end

--- A ring that lies flat until it is turned.
function clay.ring(position, radius, thickness, paint, rotation)
  return shapes.torus {
    position = position, radius = radius, thickness = thickness, paint = paint, rotation = rotation,
    rows = thickness < 0.2 and 4 or 6,
  }
end

--- A disc that faces +z.
function clay.disc(position, radius, thickness, paint)
  return shapes.plate { position = position, points = shapes.circle(radius, 10), thickness = thickness, paint = paint }
end

function clay.star(position, radius, paint, rotation)
  return shapes.plate {
    position = position, rotation = rotation, points = shapes.star(radius, radius / 2), thickness = radius * 0.35,
    paint = paint or palette.gold,
  }
end

--- Feathers that stand up from the origin and spread over so many degrees, in `paints` by turns.
function clay.fan(count, length, spread, paints)
  return each(count, function(index)
    return group {
      rotation = { 0, 0, spread * ((index - 1) / (count - 1) - 0.5) }, paint = paints[(index - 1) % #paints + 1],
      lathe {
        sides = 4, scale = { length, length, length * 0.35 }, { 0, 0 }, { 0.19, 0.62 }, { 0.13, 0.88 }, { 0, 1 },
      },
    }
  end)
end

--- Shapes moved, sized and turned together.
function clay.at(position, scale, rotation)
  return function(items) return group(with(items, { position = position, scale = scale, rotation = rotation })) end
end

return clay
