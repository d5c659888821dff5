-- Shapes that the fairground rides share: the whirl, the wheel, the balloons and the cinema.
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local fairground = {}

--- The point `radius` from the origin, so many degrees from +z towards +x.
function fairground.polar(radius, degrees, y)
  local angle = math.rad(degrees)
  return { radius * math.sin(angle), y or 0, radius * math.cos(angle) }
end

--- A shape, or a list of them, put in place.
function fairground.at(x, y, z, shape, rotation, scale)
  return group { position = { x, y, z }, rotation = rotation, scale = scale, shape }
end

function fairground.bulb(position, radius, paint)
  return shapes.ball { position = position, radius = radius, sides = 4, rows = 2, paint = paint or palette.glow }
end

--- Paving with an edge, inside an outline.
function fairground.paving(outline)
  return {
    extrude(with(outline, { position = { 0, 0.05, 0 }, grow = 0.35, paint = palette.edging })),
    extrude(with(outline, { position = { 0, 0.08, 0 }, paint = outline.paint or palette.paving })),
  }
end

--- Striped poles at points { x, y, z } of their tops, with bunting from each to the next.
function fairground.garland(tops, color, colors)
  return each(tops, function(top, index)
    local height = top[2]
    return {
      lathe {
        position = { top[1], 0, top[3] }, sides = 5, paint = bands { color, palette.white },
        { 0.3, 0 }, { 0.16, height * 0.25 }, { 0.15, height * 0.5 }, { 0.14, height * 0.75 },
        { 0.12, height, paint = palette.gold }, { 0.34, height + 0.3 }, { 0, height + 0.7 },
      },
      tops[index + 1] ~= nil and props.bunting(top, tops[index + 1], colors),
    }
  end)
end

--- The lower half of a cracked egg of radius 1, whose teeth reach up to y = 0.85.
function fairground.shell(paint, lining, teeth)
  local half = math.sin(math.pi / teeth)
  return group {
    lathe {
      sides = teeth, paint = paint,
      { 0.45, 0 }, { 0.85, 0.25 }, { 1, 0.6 }, { 0.9, 0.6, paint = lining }, { 0.75, 0.25 }, { 0, 0.2 },
    },
    shapes.around(teeth, 0.93, function(index)
      return box {
        position = { 0, 0.58, 0 }, size = { half * 2, index % 2 == 0 and 0.3 or 0.2, 0.1 }, taper = { 0, 0.6 },
        paint = paint,
      }
    end),
  }
end

--- A baby's head of radius 1, with a piece of shell for a hat.
function fairground.babyHead(color)
  return group {
    paint = color,
    shapes.ball { radius = 1, sides = 8, rows = 4 },
    shapes.ball { position = { 0, -0.25, 0.85 }, radius = 0.7, scale = { 1, 0.75, 1 }, sides = 6, rows = 4 },
    shapes.eyes { position = { 0.48, 0.42, 0.58 }, radius = 0.42, splay = 28, lift = 28 },
    lathe {
      position = { 0, 0.55, -0.25 }, rotation = { -24, 0, 10 }, sides = 7, jitter = 0.12, paint = palette.cream,
      { 0.85, 0 }, { 0.6, 0.55 }, { 0, 0.8 },
    },
  }
end

--- A baby that looks out of its egg. The clip "fairground/peek" moves it.
function fairground.hatchling(color)
  return group {
    group { scale = { 1, 1.5, 1 }, fairground.shell(palette.cream, palette.yellow, 6) },
    part "baby" {
      shapes.cylinder { position = { 0, 0.3, 0 }, radius = 0.65, top = 0.4, height = 1.2, sides = 6, paint = color },
      group { position = { 0, 1.85, 0.1 }, scale = 0.78, fairground.babyHead(color) },
    },
  }
end

return fairground
