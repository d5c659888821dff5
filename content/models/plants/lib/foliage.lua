-- What plants are made of.

local palette = require "lib.palette"
local shapes = require "lib.shapes"

local foliage = {}

--- A leaf along z that climbs to `rise` and ends at the height `tip`.
function foliage.frond(length, width, rise, tip, paint)
  return loft {
    sides = 3, ridge = true, paint = paint,
    { 0, 0, 0, 0 },
    { 0, rise * 0.85, length * 0.32, width * 0.9, width * 0.42 },
    { 0, rise * 0.7 + tip * 0.3, length * 0.7, width, width * 0.42 },
    { 0, tip, length, 0 },
  }
end

--- Fronds all round, no two alike: { count, length, width, rise, tip, color, seed, position }.
function foliage.rosette(look)
  local roll = dice(look.seed or 1)
  return group {
    position = look.position, rotation = roll(0, 360),
    shapes.around(look.count, 0, function(index)
      local paint = palette.shade(look.color, index % 2 == 0 and 0.92 or 1.06)
      return group {
        rotation = { roll(-7, 7), roll(-8, 8), 0 },
        foliage.frond(look.length * roll(0.9, 1.08), look.width, look.rise, look.tip, paint),
      }
    end),
  }
end

--- A faceted ball of leaves.
function foliage.clump(position, radius, color, seed)
  local large = radius > 1.2
  return shapes.ball {
    position = position, radius = radius, scale = { 1, 0.88, 1 }, rotation = seed * 47,
    sides = large and 8 or 6, rows = large and 5 or 4, jitter = 0.11, seed = seed,
    paint = mottled { color, amount = 0.05 },
  }
end

function foliage.trunk(radius, height)
  return lathe {
    sides = 5, open = true, paint = palette.trunk,
    { radius * 1.5, 0 }, { radius, height * 0.25 }, { radius * 0.8, height },
  }
end

--- An open flower that looks up.
function foliage.bloom(position, radius, color)
  return lathe {
    position = position, rotation = position[1] * 200, sides = 5, open = true, paint = color,
    { radius, 0 },
    { radius * 0.4, radius * 0.25, paint = color == palette.yellow and palette.orange or palette.yellow },
    { 0, radius * 0.45 },
  }
end

return foliage
