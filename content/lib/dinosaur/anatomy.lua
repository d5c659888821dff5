-- What all body plans share: one skin from tail to neck, a head with a jaw, and limbs.

local palette = require "lib.palette"
local shapes = require "lib.shapes"

local anatomy = {}

local function pointOf(station) return { station[1], station[2], station[3] } end

--- A limb's or head's paint: the hide without its stripes.
function anatomy.skin(look)
  return mottled { look.color, amount = 0.025 }
end

--- A leg like a pillar, from the hip at { x, y, z } down to the ground. The left one comes with it.
function anatomy.pillar(look, name, hip, radius)
  local y = hip[2]
  return mirror {
    part(name .. "R") {
      position = { hip[1] * look.girth, 0, hip[3] }, pivot = { 0, y, 0 },
      loft {
        sides = 7, paint = anatomy.skin(look),
        { -radius * 0.3, y + radius, 0, radius * 0.5 }, { 0, y, 0, radius * 1.1, radius * 1.25 },
        { 0.05, y * 0.45, 0, radius * 0.88 },
        { 0.05, radius * 0.5, 0, radius * 0.9, paint = palette.shade(look.color, 0.86) }, { 0.05, 0, 0, radius },
      },
      each({ -38, 0, 38 }, function(angle)
        return group {
          rotation = angle,
          shapes.dome {
            position = { 0.05, 0, radius * 0.86 }, radius = radius * 0.3, sides = 4, rows = 2, open = true,
            paint = palette.bone,
          },
        }
      end),
    },
  }
end

--- A pair of running legs, with thick thighs and three-clawed feet.
function anatomy.drumsticks(look, hip, radius)
  local y = hip[2]
  return mirror {
    part "legR" {
      position = { hip[1] * look.girth, 0, hip[3] }, pivot = { 0, y, 0 }, paint = anatomy.skin(look),
      loft {
        sides = 7,
        { -radius * 0.35, y + radius, 0, radius * 0.3 }, { -0.1, y + radius * 0.5, 0, radius * 0.7, radius * 0.95 },
        { 0, y * 0.88, radius * 0.15, radius * 0.82, radius * 1.1 },
        { 0.1, y * 0.58, radius * 0.25, radius * 0.62, radius * 0.75 },
        { 0.1, y * 0.3, -radius * 0.2, radius * 0.42 }, { 0.1, 0.1, -radius * 0.1, radius * 0.46 },
      },
      box {
        position = { 0.1, 0, radius * 0.25 }, size = { radius * 1.2, radius * 0.5, radius * 1.6 },
        bevel = radius * 0.18,
      },
      each({ -0.38, 0, 0.38 }, function(aside)
        local x = 0.1 + aside * radius
        return shapes.rod {
          from = { x, radius * 0.22, radius * 0.95 }, to = { x, 0.04, radius * 1.45 }, radius = radius * 0.2, tip = 0,
          sides = 4, paint = palette.bone,
        }
      end),
    },
  }
end

function anatomy.arms(look, shoulder, size)
  return mirror {
    part "armR" {
      position = { shoulder[1] * look.girth, shoulder[2], shoulder[3] }, scale = size,
      loft {
        sides = 5, paint = anatomy.skin(look),
        { -0.2, 0.1, -0.1, 0.36 }, { 0.3, -0.45, 0.25, 0.3 }, { 0.25, -0.35, 0.95, 0.25 },
      },
      each({ 0.13, 0.37 }, function(x)
        return shapes.rod {
          from = { x, -0.35, 0.9 }, to = { x, -0.6, 1.35 }, radius = 0.13, tip = 0, sides = 3, paint = palette.bone,
        }
      end),
    },
  }
end

function anatomy.horn(from, to, radius, paint)
  return shapes.rod { from = from, to = to, radius = radius, tip = 0, paint = paint or palette.bone }
end

--- A fan of feathers that points backwards.
function anatomy.plume(look, count, length)
  return each(count, function(index)
    return loft {
      sides = 4, ridge = true, rotation = (index - (count + 1) / 2) * 26,
      paint = index % 2 == 0 and palette.shade(look.accent, 1.2) or look.accent,
      { 0, 0, 0, 0 }, { 0, 0.1, -length * 0.6, length * 0.17, 0.1 }, { 0, 0.3, -length, 0 },
    }
  end)
end

--- Things set on the skin from one z to another, each moving with the part under it. `make(size, index)` gives a shape
--- that stands on the origin; `size` swells from 0 at either end to 1 in the middle. `angle` goes round from the
--- backbone to the right.
function anatomy.alongBack(spine, fromZ, toZ, count, make, angle)
  local turn = math.rad(angle or 0)
  return each(count, function(index)
    local z, at, name = fromZ + (toZ - fromZ) * (index - 1) / (count - 1), 1, spine[1].part
    while spine[at + 1][3] < z do
      at = at + 1
      name = spine[at].part or name
    end
    local a, b = spine[at], spine[at + 1]
    local function between(from, to) return from + (to - from) * (z - a[3]) / (b[3] - a[3]) end
    local width, height = between(a[4], b[4]), between(a[5], b[5])
    local climb = math.deg(math.atan(b[2] + b[5] * math.cos(turn) - a[2] - a[5] * math.cos(turn), b[3] - a[3]))
    return part(name) {
      position = { width * math.sin(turn) * 0.95, between(a[2], b[2]) + height * math.cos(turn) * 0.95, z },
      rotation = { -climb * 0.7, 0, -(angle or 0) },
      make(math.sin(math.pi * (index - 0.5) / count), index),
    }
  end)
end

local function teeth(length, width)
  return mirror {
    shapes.row(4, { width * 0.93, -0.2, 0.95 }, { width * 0.55, -0.2, length - 0.2 },
      shapes.cone { radius = 0.13, height = -0.36, sides = 4, open = true, paint = palette.white }),
  }
end

--- A head round a skull of radius 1 at the origin. `face` has the snout's `length`, half `width` and half `height`,
--- and may have `teeth`, a `beak` (its paint), `gape` (degrees), `eye` (radius) and further shapes as items.
function anatomy.head(look, face)
  local length, width, height = face.length, face.width, face.height
  local snoutY = height - 0.38
  local tip = face.beak and { 0, snoutY - 0.25, length + 0.35, 0 } or { 0, snoutY, length, width * 0.55, height * 0.5 }
  return {
    loft {
      sides = 10, paint = anatomy.skin(look),
      { 0, 0.2, -1, 0.3 }, { 0, 0.22, -0.68, 0.76 }, { 0, 0.28, -0.1, 1, 0.98 }, { 0, 0.28, 0.5, 0.96, 0.88 },
      { 0, snoutY + 0.03, 1.05, width * 1.04, height * 1.04 },
      { 0, snoutY, length - 0.32, width * 0.95, height * 0.92, paint = face.beak }, tip,
    },
    part "jaw" {
      pivot = { 0, -0.3, 0 },
      loft {
        position = { 0, -0.36, 0 }, rotation = { face.gape or 4, 0, 0 },
        paint = topped { top = palette.berry, side = face.jaw or look.belly, slope = 0.85 },
        { 0, 0, -0.4, 0.5, 0.3 }, { 0, -0.05, 0.4, 0.8, 0.38 },
        { 0, 0, length - 0.5, width * 0.85, 0.24 }, { 0, 0, length - 0.12, width * 0.45, 0.15 },
      },
    },
    shapes.eyes { position = { 0.6, 0.74, 0.46 }, radius = face.eye or 0.46, splay = 46, lift = 22 },
    mirror {
      shapes.dome {
        position = { 0.87, 0.05, 0.5 }, rotation = { 0, -12, -95 }, scale = { 1, 0.45, 1.25 }, radius = 0.22, sides = 6,
        rows = 2, open = true, paint = palette.pink,
      },
      not face.beak and shapes.ball {
        position = { width * 0.38, snoutY + height * 0.74, length - 0.3 }, radius = 0.11, sides = 4, rows = 2,
        paint = palette.shade(look.color, 0.5),
      },
    },
    face.teeth == true and teeth(length, width),
    { table.unpack(face) },
  }
end

--- A plan's spine from points { y, z, half width, half height }, tail first. Those where "tailTip", "tail", "body" and
--- "neck" begin name their `part`; the head sits on the last.
function anatomy.spine(look, points)
  local name
  return each(points, function(point)
    name = point.part or name
    local girth = name == "body" and look.girth or 1
    return { 0, point[1], point[2], point[3] * girth, (point[4] or point[3]) * girth, part = point.part }
  end)
end

--- The whole animal. `plan` has `spine`, `face`, `headSize`, `headTilt`, `legs` (which stay on the ground as the body
--- moves) and, as items, whatever else grows on the body.
function anatomy.assemble(look, plan)
  local spine, first = plan.spine, {}
  for index, station in ipairs(spine) do
    if station.part then first[station.part] = index end
  end
  local nape = pointOf(spine[#spine])
  return Model {
    scale = look.scale,
    part "body" {
      pivot = pointOf(spine[first.body + 1]),
      part "tail" { pivot = pointOf(spine[first.body]), part "tailTip" { pivot = pointOf(spine[first.tail]) } },
      part "neck" {
        pivot = pointOf(spine[first.neck - 1]),
        part "head" {
          position = nape, rotation = { plan.headTilt or 0, 0, 0 }, scale = plan.headSize * look.head,
          anatomy.head(look, plan.face),
          look.hat ~= nil and group { position = { 0, 1.15, -0.15 }, look.hat },
        },
      },
      loft {
        sides = 10, smooth = 3, points = spine,
        paint = hide { back = anatomy.skin(look), belly = look.belly, stripes = look.stripes, stripe = look.stripe },
      },
      { table.unpack(plan) },
      look.load ~= nil and group { position = plan.saddle, look.load },
    },
    plan.legs or false,
  }
end

return anatomy
