-- The eggs of the egg machines: 3.6 tall, and patterned by their rarity.
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local shell = { HEIGHT = 3.6, SIDES = 16 }

--- The radius at that height.
function shell.radius(y)
  local along = math.max(-1, math.min(1, 2 * y / shell.HEIGHT - 1))
  return 1.36 * math.sqrt(1 - along * along) * (1 - 0.17 * along)
end

--- A point just above the surface; angle 0 is at +z.
function shell.point(angle, y, lift)
  local radius = shell.radius(y) + (lift or 0)
  return { radius * math.sin(math.rad(angle)), y, radius * math.cos(math.rad(angle)) }
end

--- Lays a shape that stands on y = 0 onto the surface.
local function stuck(angle, y, shape)
  local slope = math.deg(math.atan(shell.radius(y - 0.05) - shell.radius(y + 0.05), 0.1))
  return group { position = shell.point(angle, y, -0.03), rotation = { 90 - slope, angle, 0 }, shape }
end

local function spot(size, paint)
  return lathe { sides = 9, paint = paint, { size, -0.1 }, { size * 0.85, 0.03 }, { 0, 0.07 } }
end
local function star(size, paint)
  return extrude { points = shapes.star(size, size / 2), position = { 0, -0.1, 0 }, height = 0.17, paint = paint }
end
local function gem(size, paint)
  return shapes.cylinder { radius = size, top = size / 2, height = size * 0.7, sides = 6, paint = paint }
end

-- Each row of a pattern is { height, how many, size, paint }.
shell.looks = {
  normal = {
    paint = palette.cream, mark = spot,
    { 0.7, 5, 0.26, palette.lime }, { 1.4, 5, 0.42, palette.teal }, { 2.2, 5, 0.3, palette.green },
    { 2.95, 4, 0.25, palette.teal },
  },
  special = {
    paint = palette.purple, mark = star,
    { 0.7, 6, 0.24, palette.white }, { 1.4, 5, 0.46, palette.yellow }, { 2.25, 5, 0.36, "ffc2e2" },
    { 3, 4, 0.25, palette.white },
  },
  collector = {
    paint = palette.gold, mark = gem,
    { 0.75, 8, 0.15, palette.white }, { 1.4, 6, 0.36, palette.red }, { 2.25, 6, 0.27, palette.blue },
    { 3, 5, 0.18, palette.green },
  },
}

--- The part of an egg between two heights; all of it without them.
function shell.egg(look, from, to)
  from, to = from or 0, to or shell.HEIGHT
  local ROWS = 10
  return group {
    lathe {
      sides = shell.SIDES, paint = look.paint,
      points = each(ROWS + 1, function(index)
        local y = from + (to - from) * (1 - math.cos(math.pi * (index - 1) / ROWS)) / 2
        return { shell.radius(y), y }
      end),
    },
    each(look, function(row, rowIndex)
      local y, count, size, paint = table.unpack(row)
      return y > from and y < to and each(count, function(index)
        return stuck((index + rowIndex / 2) * 360 / count, y, look.mark(size, paint))
      end)
    end),
  }
end

--- The same for where it is seen small.
function shell.small(look)
  return group { scale = 1 / shell.HEIGHT, shell.egg(look) }
end

return shell
