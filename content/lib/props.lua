-- Furnishings that come in any length or colour. Each function gives a shape; models/props/ has ready ones.

local palette = require "lib.palette"
local shapes = require "lib.shapes"
local spline = require "lib.spline"

local props = {}

--- Posts about `spacing` apart on straight runs between points { x, z }, or on a curve through them.
local function postsOn(line, spacing)
  if line.curved then
    return each(spline.frames(spline.level(line), spacing), function(frame) return frame.position end)
  end
  local posts = {}
  for index = 1, line.closed and #line or #line - 1 do
    local from, to = line[index], line[index % #line + 1]
    local dx, dz = to[1] - from[1], to[2] - from[2]
    local gaps = math.max(1, math.floor(math.sqrt(dx * dx + dz * dz) / spacing + 0.5))
    for gap = 0, gaps - 1 do posts[#posts + 1] = { from[1] + dx * gap / gaps, 0, from[2] + dz * gap / gaps } end
  end
  if not line.closed then posts[#posts + 1] = { line[#line][1], 0, line[#line][2] } end
  return posts
end

local function rail(from, to, y, radius, paint, sag)
  local points = { { from[1], y, from[3], radius }, { to[1], y, to[3], radius } }
  if sag then table.insert(points, 2, { (from[1] + to[1]) / 2, y - sag, (from[3] + to[3]) / 2, radius }) end
  return loft { sides = sag and 3 or 4, points = points, paint = paint }
end

local fenceStyles = {
  ranch = {
    spacing = 2.4, color = palette.wood,
    post = function(color)
      return lathe {
        sides = 4, open = true, paint = palette.shade(color, 0.85), { 0.22, 0 }, { 0.22, 1.3 }, { 0, 1.45 },
      }
    end,
    span = function(from, to, color) return { rail(from, to, 0.5, 0.11, color), rail(from, to, 1, 0.11, color) } end,
  },
  rope = {
    spacing = 2, color = palette.red,
    post = function()
      return lathe {
        sides = 5, open = true, paint = palette.cream,
        { 0.16, 0 }, { 0.08, 0.9, paint = palette.gold }, { 0.18, 1.05 }, { 0, 1.22 },
      }
    end,
    span = function(from, to, color) return rail(from, to, 0.88, 0.08, color, 0.22) end,
  },
  palisade = {
    spacing = 0.7, color = palette.wood,
    post = function(color, index)
      local height = 2 + index * 2 % 3 * 0.18
      return lathe {
        sides = 5, open = true, rotation = index * 40, paint = palette.shade(color, 0.85 + index % 2 * 0.12),
        { 0.38, 0 }, { 0.36, height, paint = palette.woodLight }, { 0, height + 0.55 },
      }
    end,
    span = function() return false end,
  },
  paddock = {
    spacing = 3.5, color = palette.yellow,
    post = function(color)
      return lathe {
        sides = 4, open = true, paint = palette.stone,
        { 0.5, 0 }, { 0.32, 2.1, paint = color }, { 0.3, 2.5, paint = palette.red }, { 0, 2.8 },
      }
    end,
    span = function(from, to)
      return each({ 0.7, 1.3, 1.9 }, function(y) return rail(from, to, y, 0.07, palette.iron) end)
    end,
  },
}

--- A fence through points { x, z }. Fields: `style` ("ranch", "rope", "palisade" or "paddock"), `color`, `spacing`,
--- `closed`, `curved`.
function props.fence(line)
  local style = fenceStyles[line.style or "ranch"] or error("there is no such style of fence", 2)
  local color = line.color or style.color
  local posts = postsOn(line, line.spacing or style.spacing)
  return group(each(posts, function(post, index)
    local following = posts[index + 1] or line.closed and posts[1]
    return {
      group { position = post, style.post(color, index) }, following and style.span(post, following, color) or false,
    }
  end))
end

--- A pennant on a pole. The clip "props/flutter" waves it.
function props.flag(color, height)
  local y = (height or 4.5) - 0.9
  return group {
    lathe {
      sides = 5, paint = palette.white,
      { 0.12, 0 }, { 0.07, y + 0.8, paint = palette.gold }, { 0.2, y + 1 }, { 0, y + 1.2 },
    },
    part "flag" { pivot = { 0, y, 0 }, part "flagTip" { pivot = { 0, y, 0.9 } } },
    loft {
      sides = 4, ridge = true, paint = color,
      { 0, y, 0, 0.06, 0.75, part = "flag" }, { 0.14, y, 0.7, 0.1, 0.62 },
      { -0.12, y - 0.04, 1.4, 0.08, 0.4, part = "flagTip" }, { 0.1, y - 0.1, 2.1, 0 },
    },
  }
end

--- A sagging line of little flags between two points.
function props.bunting(from, to, colors)
  colors = colors or palette.accents
  local dx, dz = to[1] - from[1], to[3] - from[3]
  local middle = { from[1] + dx / 2, (from[2] + to[2]) / 2 - 0.07 * math.sqrt(dx * dx + dz * dz), from[3] + dz / 2 }
  local path = { from, middle, to }
  return group {
    shapes.tube { path = path, radius = 0.04, sides = 3, step = 1.5, paint = palette.white },
    shapes.along(path, 0.8, function(index)
      return extrude {
        rotation = { 0, 0, -70 }, twoSided = true, paint = colors[index % #colors + 1],
        { 0, -0.3 }, { 0, 0.3 }, { 0.7, 0 },
      }
    end),
  }
end

function props.parasol(color, radius)
  radius = radius or 1.9
  return group {
    lathe { sides = 5, open = true, paint = palette.white, { 0.3, 0 }, { 0.07, 0.2 }, { 0.07, 3 } },
    lathe {
      sides = 12, paint = stripes { color, palette.white },
      { 0, 3 }, { radius, 2.5 }, { radius, 2.72 }, { radius * 0.55, 3.25 }, { 0, 3.5 },
    },
    shapes.ball { position = { 0, 3.58, 0 }, radius = 0.17, sides = 5, paint = palette.gold },
  }
end

--- A cartoon bone along z, centred on its position.
function props.bone(length)
  local half, knob = length / 2, length * 0.12
  return group {
    paint = palette.bone,
    shapes.rod { from = { 0, 0, -half }, to = { 0, 0, half }, radius = knob * 0.8 },
    mirror(each({ -half, half }, function(z)
      return shapes.ball { position = { knob * 0.7, 0, z }, radius = knob * 1.1, sides = 5 }
    end)),
  }
end

--- A speckled egg, one unit tall.
function props.egg(color, spots)
  return group {
    lathe {
      sides = 8, paint = color,
      { 0, 0 }, { 0.28, 0.08 }, { 0.4, 0.34 }, { 0.35, 0.65 }, { 0.19, 0.91 }, { 0, 1 },
    },
    shapes.around(5, 0, function(index)
      local high = index % 2 == 0
      return shapes.cone {
        position = high and { 0, 0.79, 0.26 } or { 0, 0.5, 0.37 }, rotation = { high and 58 or 81, 0, 0 },
        radius = 0.11, height = 0.05, sides = 5, open = true, paint = spots,
      }
    end),
  }
end

--- A boulder of about that radius, sunk a little into the ground.
function props.rock(radius, seed, paint)
  return lathe {
    sides = 6, jitter = 0.17, seed = seed, scale = radius, rotation = seed * 53,
    paint = mottled { paint or palette.rock, amount = 0.07 },
    { 0.85, -0.2 }, { 1, 0.35 }, { 0.62, 0.92 }, { 0, 1.05 },
  }
end

--- A flame one unit tall that stands at `position`. The clip "props/flicker" moves it.
function props.flame(position, scale)
  return part "flame" {
    position = position, scale = scale,
    lathe {
      sides = 5, jitter = 0.15, paint = bands { palette.lava, "ff9d2e", palette.yellow },
      { 0.15, 0 }, { 0.36, 0.25 }, { 0.22, 0.58 }, { 0, 1 },
    },
  }
end

return props
