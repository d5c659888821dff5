-- The figures' body plans: babies with big heads and short limbs, about 9 tall with a hat and at most 12 long. They
-- have the parts that animations/figures.lua moves.
--
-- Each takes a look: `color`, `belly`, `feet`, `spikes` (their paint), what heads.of takes, and further shapes:
-- `collar` (round a neck of radius 1), `back` (standing on it), `tail` (at its tip), `right` and `left` (in the hands),
-- `wears` (on the body, counted from the ground) and `stands` (under the figure, which `lift` raises).
local clay = require "models.figures.lib.clay"
local heads = require "models.figures.lib.heads"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local at, blob, spike = clay.at, clay.blob, clay.spike

local plans = {}

local function tail(look, y, z, radius, length)
  local tip = { 0, y + 0.7, z - length }
  return part "tail" {
    pivot = { 0, y, z },
    loft {
      sides = 7, smooth = 2, paint = hide { back = look.color, belly = look.belly, stripes = 2 },
      { 0, tip[2], tip[3], 0.1 }, { 0, y - 0.25, z - length * 0.55, radius * 0.6 }, { 0, y, z + 0.4, radius },
    },
    look.spikes ~= nil and shapes.row(3, { 0, y + radius * 0.75, z - 0.4 }, { 0, y + 0.3, z - length * 0.75 },
      spike({ 0, -0.2, 0 }, { 0, 0.8, -0.2 }, 0.42, look.spikes)),
    at(tip) { look.tail or false },
  }
end

local toes = shapes.row(3, { -0.36, 0, 0 }, { 0.36, 0, 0 }, shapes.dome {
  radius = 0.2, sides = 4, rows = 2, open = true, scale = { 1, 1.5, 1 }, paint = palette.white,
})

local function stumps(look, name, x, z, height, radius)
  return mirror {
    part(name .. "R") {
      position = { x, 0, z }, pivot = { 0, height, 0 },
      lathe {
        sides = 8, paint = look.feet or palette.shade(look.color, 0.88),
        { radius * 1.1, 0 }, { radius * 1.05, 0.55, paint = look.color }, { radius, height }, { 0, height + radius },
      },
      at { 0, 0, radius * 0.95 } { toes },
    },
  }
end

--- Two legs on big feet; the thighs are `thickness` thick.
local function legs(look, x, hip, thickness, paint)
  return mirror {
    part "legR" {
      position = { x, 0, 0 }, pivot = { 0, hip, 0 }, paint = paint,
      lathe { sides = 7, { thickness * 0.7, 0.3 }, { thickness, hip * 0.8 }, { thickness * 0.6, hip + 0.5 } },
      blob({ 0.05, 0.36, 0.4 }, { 0.68, 0.42, 0.88 }, look.feet), at { 0.05, 0.12, 1.12 } { toes },
    },
  }
end

--- Arms from the right `shoulder` to the right `hand`, and what they hold.
local function arms(look, shoulder, hand, radius)
  local function arm(name, side, held)
    local from, to = { shoulder[1] * side, shoulder[2], shoulder[3] }, { hand[1] * side, hand[2], hand[3] }
    return part(name) { pivot = from, clay.stick(from, to, radius), blob(to, radius * 1.2), at(to) { held or false } }
  end
  return { arm("armR", 1, look.right), arm("armL", -1, look.left) }
end

local function neck(look, from, to, radius)
  return loft {
    sides = 8, smooth = 2, paint = hide { back = look.color, belly = look.belly, stripes = 0 },
    { 0, from[2], from[3], radius * 1.5 }, { 0, (from[2] + to[2]) / 2, to[3] - 0.1, radius },
    { 0, to[2], to[3], radius * 0.9 },
  }
end

local function trunk(look, y, radii)
  local x, height, z = table.unpack(radii)
  return {
    blob({ 0, y, 0 }, radii), blob({ 0, y - height * 0.12, z * 0.3 }, { x * 0.78, height * 0.8, z * 0.8 }, look.belly),
  }
end

local function flippers(name, x, y, z, size)
  return mirror {
    part(name .. "R") {
      position = { x, y, z }, scale = size, blob({ 0.9, -0.15, -0.2 }, { 1.35, 0.3, 0.72 }, nil, { 0, 20, -14 }),
    },
  }
end

local function wings(y, shape)
  return mirror { part "wingR" { position = { 1.1, y, -0.2 }, shape } }
end

-- A plan gives `head` and `collar` as { position, size }, the point on its `back`, its `legs` and, as items, the rest.

function plans.biped(look)
  return {
    head = { { 0, 5.15, 0.3 }, 1.95 }, collar = { { 0, 3.45, 0.15 }, 1.25 }, back = { 0, 3, -1.3 },
    legs = legs(look, 0.95, 1.3, 0.75),
    trunk(look, 2.3, { 1.55, 1.7, 1.5 }), tail(look, 1.6, -1.1, 1, 3),
    arms(look, { 1.1, 3, 0.3 }, { 2.35, 2.6, 0.9 }, 0.38),
  }
end

function plans.runner(look)
  return {
    head = { { 0, 6.7, 1 }, 1.6 }, collar = { { 0, 4.8, 0.85 }, 0.75 }, back = { 0, 4.2, -0.7 },
    legs = legs(look, 0.8, 2.4, 0.4, look.shanks),
    trunk(look, 3.1, { 1.35, 1.25, 1.6 }), neck(look, { 0, 3.4, 0.5 }, { 0, 5.8, 0.9 }, 0.6),
    tail(look, 3.1, -1.2, 0.8, look.tail and 1.2 or 3), arms(look, { 0.9, 3.5, 0.6 }, { 1.75, 3.2, 1.6 }, 0.28),
  }
end

function plans.grazer(look)
  return {
    head = { { 0, 3.7, 2 }, 1.95 }, collar = { { 0, 2.5, 1.3 }, 1.5, { 48, 0, 0 } }, back = { 0, 3.7, -1.3 },
    legs = { stumps(look, "leg", 1.1, -2, 1.4, 0.68), stumps(look, "arm", 1.1, 0.6, 1.4, 0.64) },
    blob({ 0, 2.3, -0.9 }, { 1.8, 1.55, 2.3 }), tail(look, 2.1, -2.8, look.tailWidth or 0.85, 2.3),
  }
end

function plans.longneck(look)
  return {
    head = { { 0, 6.7, 1.9 }, 1.55 }, collar = { { 0, 4.4, 1.55 }, 0.95 }, back = { 0, 3.6, -1.1 },
    legs = { stumps(look, "leg", 1.1, -1.9, 1.4, 0.7), stumps(look, "arm", 1.1, 0.6, 1.4, 0.66) },
    blob({ 0, 2.3, -0.7 }, { 1.8, 1.5, 2.3 }), neck(look, { 0, 2.4, 0.6 }, { 0, 6, 1.7 }, 0.8),
    tail(look, 2.1, -2.6, 0.9, 2.8),
  }
end

function plans.sprawler(look)
  return {
    head = { { 0, 2.6, 1.6 }, 1.8 }, collar = { { 0, 1.7, 0.6 }, 1.4, { 65, 0, 0 } }, back = { 0, 2.3, -1.5 },
    legs = { stumps(look, "leg", 1.55, -2.1, 0.7, 0.56), stumps(look, "arm", 1.6, 0.4, 0.7, 0.56) },
    blob({ 0, 1.4, -1 }, { 1.6, 1.15, 2.3 }), tail(look, 1.3, -2.7, 0.9, 2.9),
  }
end

--- Takes `plumage`, a list of paints.
function plans.bird(look)
  return {
    head = { { 0, 5.1, 0.6 }, 1.75 }, collar = { { 0, 3.7, 0.4 }, 1.3 }, back = { 0, 3.5, -1.3 },
    legs = legs(look, 0.85, 1.2, 0.3, look.feet),
    trunk(look, 2.5, { 1.9, 1.7, 2 }),
    wings(3, at({ 0.3, 0, 0.2 }, 1, { 0, 15, -85 }) { clay.fan(4, look.span or 2, 62, look.plumage) }),
    part "tail" {
      position = { 0, 2.6, -1.5 }, rotation = { -42, 0, 0 }, clay.fan(5, (look.span or 2) * 1.3, 80, look.plumage),
    },
  }
end

--- Takes `wing`, the paint of its skin.
function plans.flyer(look)
  local outline = { { 0, 0.3 }, { 1.7, 1.7 }, { 4, 0.7 }, { 2.9, 0.2 }, { 2.5, -0.7 }, { 1.5, -0.6 }, { 0, -1.5 } }
  return {
    head = { { 0, 5, 0.3 }, 1.8 }, collar = { { 0, 3.4, 0.15 }, 1.1 }, back = { 0, 3, -1.1 },
    legs = legs(look, 0.7, 1.1, 0.35),
    trunk(look, 2.3, { 1.3, 1.55, 1.25 }), tail(look, 1.5, -0.9, 0.5, 1.8),
    wings(2.9, {
      shapes.plate { points = outline, thickness = 0.16, paint = look.wing },
      loft { sides = 5, { 0, 0.3, 0, 0.34 }, { 1.7, 1.7, 0, 0.28 }, { 4.1, 0.7, 0, 0.08 } },
    }),
  }
end

function plans.swimmer(look)
  return {
    head = { { 0, 5.5, 1.7 }, 1.65 }, collar = { { 0, 3.4, 1.4 }, 0.9 }, back = { 0, 2.4, -1 },
    blob({ 0, 1.3, -0.6 }, { 1.7, 1.3, 2.3 }), neck(look, { 0, 1.5, 0.6 }, { 0, 4.8, 1.5 }, 0.72),
    tail(look, 1.2, -2.5, 0.8, 2.4),
    flippers("arm", 1.3, 0.7, 0.8, 1.1), flippers("leg", 1.1, 0.6, -1.8, 0.85),
  }
end

function plans.turtle(look)
  return {
    head = { { 0, 2.9, 2.6 }, 1.7 }, collar = { { 0, 1.7, 1.8 }, 1.1, { 55, 0, 0 } }, back = { 0, 3.2, -1 },
    blob({ 0, 1, -0.7 }, { 2.1, 0.8, 2.5 }, look.belly), tail(look, 0.9, -2.9, 0.4, 1),
    flippers("arm", 1.6, 0.7, 1.1, 1.15), flippers("leg", 1.5, 0.6, -2.2, 0.8),
  }
end

function plans.ape(look)
  return {
    head = { { 0, 5.6, 0.6 }, 1.9 }, collar = { { 0, 4, 0.4 }, 1.65, { 14, 0, 0 } }, back = { 0, 3.5, -1.6 },
    legs = legs(look, 1.15, 1.1, 0.8),
    trunk(look, 2.6, { 2.1, 2, 1.75 }),
    arms(look, { 1.6, 3.7, 0.2 }, look.hand or { 2.8, 2.2, 1.4 }, look.brawn or 0.55),
  }
end

function plans.frog(look)
  return {
    head = { { 0, 3.5, 0.6 }, { 2.4, 1.75, 2 } }, collar = { { 0, 2.1, 0.6 }, 1.6 }, back = { 0, 2.5, -1.5 },
    legs = mirror {
      part "legR" {
        position = { 1.8, 0, -0.6 }, pivot = { 0, 1, 0 },
        blob({ 0, 1.1, 0 }, { 0.8, 1.05, 1.2 }), blob({ 0.5, 0.22, 0.9 }, { 0.8, 0.24, 1 }, look.feet),
      },
    },
    trunk(look, 1.6, { 1.8, 1.5, 1.7 }), arms(look, { 1, 1.9, 1 }, { 1, 0.4, 1.9 }, 0.36),
  }
end

--- Takes `wing` and `rings`, the paints of its wings and its tail.
function plans.dragonfly(look)
  return {
    head = { { 0, 4.4, 1.9 }, 1.8 }, collar = { { 0, 3.5, 0.8 }, 1.15, { 60, 0, 0 } }, back = { 0, 4, 0 },
    blob({ 0, 3.2, 0 }, 1.3), arms(look, { 0.7, 2.6, 0.5 }, { 1.1, 1.6, 1.3 }, 0.2),
    part "tail" {
      pivot = { 0, 3, -1 },
      each(5, function(index)
        return blob({
          0, 2.4 + (index - 2.5) ^ 2 * 0.16, -0.6 - index * 0.85,
        }, 0.95 - index * 0.1, look.rings[index % 2 + 1])
      end),
    },
    mirror {
      part "wingR" {
        position = { 0.5, 4, -0.4 },
        each({ 42, 6 }, function(angle)
          return at(nil, 1, { -25, 14, angle }) {
            blob({ 2.3, 0, 0 }, { 2.3, 0.8, 0.1 }, look.wing), blob({ 3.5, 0, 0 }, { 0.55, 0.42, 0.16 }, look.rings[1]),
          }
        end),
      },
    },
  }
end

--- Takes `whorls`, the paint of its shell.
function plans.ammonite(look)
  local coil = each(22, function(index)
    local angle, radius = math.rad(235 - (index - 1) * 30), 2.7 * 0.93 ^ (index - 1)
    return { 0, radius * math.sin(angle), -radius * math.cos(angle), radius * 0.62 }
  end)
  local function tentacle(name, turn)
    return part(name) {
      position = { 0, 0, 1.5 }, rotation = turn, pivot = { 0, 1.4, 0.6 },
      loft {
        sides = 5, smooth = 2, { 0, 1.5, 0.6, 0.55 }, { 0, 0.42, 1.5, 0.42 }, { 0, 0.45, 2.4, 0.3 },
        { 0, 1.2, 2.6, 0.1 },
      },
    }
  end
  return {
    head = { { 0, 2.7, 1.7 }, 1.75 }, collar = { { 0, 2.9, 0.9 }, 1.7, { 80, 0, 0 } }, back = { 1.2, 7, -0.9 },
    legs = mirror { tentacle("armR", 22), tentacle("legR", 68), tentacle("wingR", 115) },
    at({ 1.2, 4.6, -0.9 }, 1, -42) { loft { points = coil, paint = look.whorls }, blob(nil, 0.7, palette.gold) },
  }
end

local bodies = {}
for name, plan in pairs(plans) do
  bodies[name] = function(wishes)
    local look = with({ belly = palette.cream }, wishes)
    local body = plan(look)
    return Model {
      group {
        position = { 0, look.lift or 0, 0 }, paint = look.color,
        part "body" {
          pivot = { 0, 1.5, 0 },
          { table.unpack(body) }, heads.of(look, table.unpack(body.head)), look.wears or false,
          at(table.unpack(body.collar)) { look.collar or false }, at(body.back) { look.back or false },
        },
        body.legs or false,
      },
      look.stands or false,
    }
  end
end
return bodies
