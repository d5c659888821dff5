-- Everyday shapes, made from the engine's few (docs/modelling.md). Each also takes what all shapes take.

local palette = require "lib.palette"
local spline = require "lib.spline"

local shapes = {}

local function sin(degrees) return math.sin(math.rad(degrees)) end
local function cos(degrees) return math.cos(math.rad(degrees)) end

--- The caller's fields without those that were `used` here, on top of `defaults`.
local function passOn(fields, used, defaults)
  local rest = with(fields, {})
  for name in used:gmatch("%w+") do rest[name] = nil end
  return with(defaults, rest)
end

local function need(fields, name)
  return fields[name] or error("\"" .. name .. "\" is missing", 3)
end

--- Points on a circle or an ellipse, as an outline or a profile.
function shapes.circle(radius, count, centre)
  local radii = type(radius) == "table" and radius or { radius, radius }
  centre, count = centre or { 0, 0 }, count or 12
  return each(count, function(index)
    local angle = (index - 0.5) * 360 / count
    return { centre[1] + radii[1] * sin(angle), centre[2] + radii[2] * cos(angle) }
  end)
end

function shapes.rectangle(width, depth, centre)
  local x, y = table.unpack(centre or { 0, 0 })
  local dx, dy = width / 2, depth / 2
  return { { x - dx, y - dy }, { x + dx, y - dy }, { x + dx, y + dy }, { x - dx, y + dy } }
end

function shapes.star(outer, inner, tips)
  tips = tips or 5
  return each(2 * tips, function(index)
    local radius, angle = index % 2 == 1 and outer or inner, (index - 1) * 180 / tips
    return { radius * sin(angle), radius * cos(angle) }
  end)
end

local function roundProfile(radius, from, rows)
  return each(rows + 1, function(index)
    local angle = from + (index - 1) * (90 - from) / rows
    return { math.abs(angle) > 89.9 and 0 or radius * cos(angle), radius * sin(angle) }
  end)
end

--- Centred on its position.
function shapes.ball(fields)
  local rows = fields.rows or math.max(3, (fields.sides or 8) * 5 // 8)
  return lathe(passOn(fields, "radius rows", roundProfile(need(fields, "radius"), -90, rows)))
end

function shapes.dome(fields)
  return lathe(passOn(fields, "radius rows", roundProfile(need(fields, "radius"), 0, fields.rows or 3)))
end

function shapes.cylinder(fields)
  local radius, height, bevel = need(fields, "radius"), need(fields, "height"), fields.bevel
  local top = fields.top or radius
  local profile = bevel and { { radius, 0 }, { top, height - bevel }, { top - bevel, height } }
    or { { radius, 0 }, { top, height } }
  return lathe(passOn(fields, "radius height top bevel", profile))
end

function shapes.cone(fields)
  return lathe(passOn(fields, "radius height", { { need(fields, "radius"), 0 }, { 0, need(fields, "height") } }))
end

--- A ring lying flat, centred on its position; `thickness` is the radius of its tube.
function shapes.torus(fields)
  local profile = shapes.circle(need(fields, "thickness"), fields.rows or 5, { need(fields, "radius"), 0 })
  return lathe(passOn(fields, "radius thickness rows", with(profile, { profile[1], sides = 12 })))
end

--- From one point to another; `tip` is the radius at the far end.
function shapes.rod(fields)
  local from, to, radius = need(fields, "from"), need(fields, "to"), need(fields, "radius")
  return loft(passOn(fields, "from to radius tip", {
    sides = 5, { from[1], from[2], from[3], radius }, { to[1], to[2], to[3], fields.tip or radius },
  }))
end

--- A round tube along a path, `offset` to its right and above it.
function shapes.tube(fields)
  local profile = shapes.circle(need(fields, "radius"), fields.sides or 5, fields.offset)
  return sweep(passOn(fields, "radius sides offset", { profile = profile }))
end

--- An outline { x, y } stood upright, facing along z and centred on z = 0.
function shapes.plate(fields)
  local thickness = need(fields, "thickness")
  local slab = { height = thickness, rotation = { -90, 0, 0 }, position = { 0, 0, thickness / 2 } }
  return group {
    position = fields.position, rotation = fields.rotation, scale = fields.scale,
    extrude(passOn(fields, "thickness position rotation scale", slab)),
  }
end

--- A roof with its ridge along x; `hip` is the ridge's share of the width.
function shapes.roof(fields)
  return box(passOn(fields, "hip", { taper = { fields.hip or 1, 0 } }))
end

--- A wheel on an axle along x, centred on its position.
function shapes.wheel(fields)
  local radius, half = need(fields, "radius"), need(fields, "width") / 2
  local tyre, hub = fields.paint or palette.black, fields.hub or palette.stone
  return group(passOn(fields, "radius width hub sides paint", {
    lathe {
      sides = fields.sides or 10, rotation = { 0, 0, 90 }, paint = hub,
      { radius * 0.55, -half * 1.1, paint = tyre }, { radius, -half * 0.8 }, { radius, half * 0.8 },
      { radius * 0.55, half * 1.1, paint = hub },
    },
  }))
end

--- `count` copies round y, each `radius` out along its own z. `make` is a shape, or a function from the index to one.
function shapes.around(count, radius, make)
  return each(count, function(index)
    local angle = (index - 1) * 360 / count
    return group {
      position = { radius * sin(angle), 0, radius * cos(angle) }, rotation = angle,
      type(make) == "function" and make(index) or type(make) == "table" and make,
    }
  end)
end

--- `count` copies from one point to another.
function shapes.row(count, from, to, make)
  return each(count, function(index)
    local share = count > 1 and (index - 1) / (count - 1) or 0.5
    return group {
      position = each(3, function(axis) return from[axis] + (to[axis] - from[axis]) * share end),
      type(make) == "function" and make(index) or type(make) == "table" and make,
    }
  end)
end

--- Copies about `spacing` apart on a path, turned with it. A function is given the index and the frame.
function shapes.along(path, spacing, make)
  return each(spline.frames(path, spacing), function(frame, index)
    return group {
      position = frame.position, rotation = frame.rotation,
      type(make) == "function" and make(index, frame) or type(make) == "table" and make,
    }
  end)
end

--- A pair of eyes: the right one is at `position` and looks `splay` degrees aside from z and `lift` degrees up.
function shapes.eyes(fields)
  return mirror {
    group {
      position = need(fields, "position"), scale = need(fields, "radius"),
      rotation = { 90 - (fields.lift or 14), fields.splay or 50, 0 },
      lathe {
        sides = 8, paint = palette.white, open = true,
        { 0.6, -0.8 }, { 1, -0.15 }, { 0.92, 0.42 }, { 0.6, 0.83, paint = fields.pupil or palette.black }, { 0, 1.05 },
      },
      lathe { sides = 5, paint = palette.white, open = true, position = { 0, 0.98, -0.26 }, { 0.2, 0 }, { 0, 0.08 } },
    },
  }
end

return shapes
