-- A scene as busy as the game gets, for measuring what drawing costs: a wooded island with 300 guests of ten kinds,
-- 30 cars and nine rides, nearly all of them in view.
local shapes = require "lib.shapes"

local ACCENTS = { "ff5d5d", "ff7a45", "ffd23f", "2ec27e", "3fa7ff", "b46bff", "ff9ec4", "ffffff", "2b2d5c", "b9814e" }
local SHORE = { smooth = 6, { -40, 0 }, { -20, -8 }, { 20, -16 }, { 150, -90 }, { 200, 30 }, { 110, 140 }, { -40, 90 } }
local palette = require "lib.palette"

local function guest(shirt)
  local function limb(name, x, top, paint)
    return part(name) { pivot = { x, top, 0 }, box { size = { 0.24, 0.6, 0.28 }, position = { x, top - 0.6, 0 }, paint = paint } }
  end
  return Model {
    box { size = { 0.7, 0.7, 0.5 }, bevel = 0.1, position = { 0, 0.55, 0 }, paint = shirt },
    mirror { limb("legR", 0.17, 0.6, "2b2d5c"), limb("armR", 0.46, 1.2, "f2c09a") },
    part "head" {
      pivot = { 0, 1.25, 0 },
      shapes.ball { radius = 0.42, position = { 0, 1.6, 0 }, paint = "f2c09a" },
      shapes.dome { radius = 0.46, position = { 0, 1.65, -0.04 }, paint = "5a3a2a" },
    },
  }
end

local function car(paint)
  return Model {
    box { size = { 2.1, 0.8, 4.4 }, bevel = 0.25, position = { 0, 0.3, 0 }, paint = paint },
    box { size = { 1.8, 0.7, 2.4 }, bevel = 0.15, taper = 0.8, position = { 0, 1.05, -0.2 }, paint = "a8dcff" },
    mirror { shapes.row(2, { 1, 0.4, -1.4 }, { 1, 0.4, 1.4 }, shapes.cylinder { radius = 0.4, height = 0.3, rotation = { 0, 0, 90 }, paint = "33344a" }) },
  }
end

local function ride(paint)
  return Model {
    shapes.cylinder { radius = 4, height = 0.5, sides = 20, paint = paint },
    part "top" {
      pivot = { 0, 0, 0 },
      lathe { sides = 20, paint = stripes { paint, "ffffff" }, { 0.3, 0 }, { 0.3, 4 }, { 3, 4 }, { 2, 5.2 }, { 0, 6 } },
      shapes.around(12, 3.1, shapes.ball { radius = 0.7, position = { 0, 1.2, 0 }, paint = "ffd23f" }),
    },
  }
end

local tree = Model {
  shapes.cylinder { radius = 0.3, height = 2, sides = 5, paint = palette.trunk },
  shapes.ball { radius = 1.7, jitter = 0.12, position = { 0, 3.2, 0 }, paint = mottled { palette.leaf } },
  shapes.ball { radius = 1.1, jitter = 0.12, position = { 0.9, 4.2, 0.4 }, paint = palette.leafLight },
}

-- An even scatter over a rectangle.
local function spread(index, x, z, width, depth)
  return { x + (index * 0.7548777 % 1) * width, 0.1, z + (index * 0.5698403 % 1) * depth }
end

local function crowd(count, kinds, make, clip)
  local models, objects = {}, {}
  for kind = 1, kinds do
    models[kind] = make(ACCENTS[kind])
  end
  for i = 1, count do
    local position = spread(i + count, -20, -3, 70, 24)
    objects[i] = object "Mover" { position = position, rotation = i * 50, model(models[i % kinds + 1]), clip and animate(clip) or false }
  end
  return objects
end

local woods = {}
for i = 1, 2000 do
  local place = spread(i, -25, -4, 160, 100)
  if place[1] > 45 or place[3] > 18 or i % 8 == 0 then
    woods[#woods + 1] = { position = place, rotation = i * 40, scale = 0.6 + i % 5 / 10 }
  end
end

return Scene {
  name = "Crowded park",
  object "Camera" { position = { -51, 90, -21 }, rotation = { 52.9, 67.6, 0 }, Camera {} },
  object "Land" {
    model(Model { extrude(with(SHORE, {
      grow = -4, height = 0, paint = palette.grass,
      rings = { { grow = 0.3, y = -0.4, paint = palette.soil }, { grow = 4, y = -0.8, paint = palette.sand } },
    })) }, { static = true, shadow = false }),
  },
  object "Sea" { position = { 0, -0.8, 0 }, model(Model { sea(with(SHORE, {})) }, { shader = "Custom/Water/Depth/DiffuseWater" }) },
  object "Woods" { copies(tree, woods, { sway = 0.25 }) },
  crowd(300, 10, guest, Clip { seconds = 0.6, swing("legR", { 30, 0, 0 }), swing("legL", { -30, 0, 0 }), hop(WHOLE, { 0, 0.1, 0 }) }),
  crowd(30, 6, car),
  crowd(9, 9, ride, Clip { seconds = 6, spin("top", { 0, 360, 0 }) }),
}
