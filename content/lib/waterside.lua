-- What stands and floats at the water's edge. Each function gives a shape.
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local waterside = {}

--- Planks on posts, from the origin along +z, with the deck's top just above y = 0.
function waterside.jetty(length, width)
  local PLANK = 0.7
  local count = math.floor(length / PLANK)
  return group {
    each(count, function(index)
      return box {
        position = { 0, -0.1, (index - 0.5) * PLANK }, size = { width + index % 3 * 0.08, 0.2, PLANK - 0.07 },
        paint = palette.shade(palette.woodLight, 0.9 + index * 7 % 3 * 0.05),
      }
    end),
    mirror {
      shapes.row(math.max(2, math.floor(length / 3)), { width / 2, -1.6, 0.5 }, { width / 2, -1.6, length - 0.6 },
        lathe { sides = 5, paint = palette.woodDark, { 0.2, 0 }, { 0.2, 2.2, paint = palette.cream }, { 0, 2.3 } }),
    },
  }
end

local HULL = {
  { 0, 2.3 }, { 0.75, 1.2 }, { 0.95, -0.2 }, { 0.75, -1.7 }, { -0.75, -1.7 }, { -0.95, -0.2 }, { -0.75, 1.2 },
}

--- A rowing boat, 4 long, whose floor is at y = 0.
function waterside.boat(color)
  local function outline(scale)
    return each(HULL, function(point) return { point[1] * scale, point[2] * scale } end)
  end
  local gunwale = each(outline(1), function(point) return { point[1], 0.45, point[2] } end)
  return group {
    extrude {
      points = outline(1), position = { 0, 0.05, 0 }, paint = palette.wood,
      rings = { { grow = 0.02, y = 0.4, paint = palette.woodLight }, { grow = 0.14, y = 0.4, paint = palette.white },
                { grow = -0.15, y = -0.45, paint = color } },
    },
    each(gunwale, function(point, index)
      return shapes.rod { from = point, to = gunwale[index % #gunwale + 1], radius = 0.13, sides = 4, paint = color }
    end),
    box { position = { 0, 0.25, -1.1 }, size = { 1.6, 0.1, 0.5 }, paint = palette.woodLight },
    mirror {
      shapes.rod { from = { 0.5, 0.7, 0.2 }, to = { 1.7, 0.1, -0.7 }, radius = 0.05, sides = 4, paint = palette.cream },
      box { position = { 1.85, 0, -0.8 }, rotation = 37, size = { 0.7, 0.08, 0.3 }, paint = color },
    },
  }
end

--- One unit long, nose towards +z.
function waterside.fish(color)
  return group {
    loft {
      sides = 6, paint = hide { back = color, belly = palette.cream, stripes = 0 },
      { 0, 0, -0.3, 0.03, 0.05 }, { 0, 0, 0.05, 0.14, 0.22 }, { 0, 0, 0.35, 0.11, 0.16 }, { 0, 0, 0.52, 0 },
    },
    loft {
      sides = 4, ridge = true, paint = palette.shade(color, 0.8), { 0, 0, -0.25, 0.02 }, { 0, 0, -0.55, 0.03, 0.24 },
    },
    mirror {
      shapes.ball { position = { 0.1, 0.05, 0.33 }, radius = 0.045, sides = 4, rows = 2, paint = palette.black },
    },
  }
end

function waterside.creel()
  return lathe {
    sides = 7, paint = bands { palette.thatch, palette.shade(palette.thatch, 0.8) },
    { 0.25, 0 }, { 0.34, 0.2 }, { 0.38, 0.4 }, { 0.42, 0.5 }, { 0.32, 0.5, paint = palette.woodDark }, { 0, 0.3 },
  }
end

--- Fish standing tail up in a creel at the same place.
function waterside.catch()
  return shapes.around(3, 0.15, function(index)
    local colors = { palette.orange, palette.sky, palette.pink }
    return group { position = { 0, 0.6, 0 }, rotation = { 110, 0, 0 }, scale = 0.8, waterside.fish(colors[index]) }
  end)
end

return waterside
