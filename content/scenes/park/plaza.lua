-- The plaza behind the booths: the fountain in its mosaic and a terrace by the cove. The sushi stand has the corner by
-- the coaster (lib/layout.lua).
local dinosaur = require "lib.dinosaur"
local effects = require "lib.effects"
local emitters = require "prefabs.effects.lib.emitters"
local layout = require "lib.layout"
local palette = require "lib.palette"
local paving = require "scenes.park.lib.paving"
local planting = require "scenes.park.lib.planting"
local props = require "lib.props"
local shapes = require "lib.shapes"

local plaza, basin = layout.places.plaza, layout.places.fountain
local TILE, TILE_COLOR = 1.5, palette.shade(palette.paving, 0.955)

local function tiles()
  local list = {}
  for row = 1, plaza.depth // TILE - 1 do
    for column = 1, plaza.width // TILE - 1 do
      local x, z, half = plaza.south + row * TILE, plaza.east + column * TILE, TILE / 2
      table.insert(list, paving.inlay({
        { x - half, z }, { x, z - half }, { x + half, z }, { x, z + half },
      }, TILE_COLOR))
    end
  end
  return list
end

local function ring(grow, paint, layer)
  return paving.inlay({ points = shapes.circle({ basin.depth / 2 + grow, basin.width / 2 + grow }, 28) }, paint, layer)
end

local mosaic = group {
  position = basin.position,
  ring(3, palette.edging, 2), ring(2.7, "ffc79a", 3),
  group {
    scale = { 1, 1, (basin.width / 2 + 2.6) / (basin.depth / 2 + 2.6) },
    paving.inlay({ points = shapes.star(basin.depth / 2 + 2.6, basin.depth / 2 + 0.9, 14) }, palette.cream, 4),
  },
  ring(0.6, "8fdde0", 5),
}

local OVAL = { 1, 1, basin.width / basin.depth }
local RADIUS = basin.depth / 2
local fountain = Model {
  lathe {
    sides = 16, scale = OVAL, paint = palette.stone,
    { RADIUS, 0 }, { RADIUS - 0.05, 0.5, paint = palette.white }, { RADIUS + 0.05, 0.7 }, { RADIUS - 0.3, 0.72 },
    { RADIUS - 0.36, 0.48, paint = palette.shade(palette.water, 1.15) }, { RADIUS - 0.7, 0.48, paint = palette.water },
    { 0, 0.48 },
  },
  group { position = { 0.2, 0.3, 1.2 }, scale = { 1, 0.6, 1.2 }, props.rock(1.5, 4, palette.stone) },
  loft {
    sides = 5, smooth = 3, paint = bands { "c9f6f7", "8feaf0" },
    { -0.1, 5.2, -1.5, 0.14 }, { -0.1, 5.3, -2.2, 0.2 }, { -0.1, 3.6, -2.5, 0.22 }, { -0.1, 0.4, -2.6, 0.26 },
  },
  shapes.torus { position = { -0.1, 0.5, -2.7 }, radius = 0.55, thickness = 0.16, rows = 4, paint = palette.white },
  use "plants/flowers/lily" { position = { -0.9, 0.46, -1.3 }, scale = 0.6 },
  use "props/fossils/egg" { position = { -1.1, 0.5, 2 }, scale = 0.6 },
}

local spout = effects.define {
  loop = true, prewarm = true,
  emitters.puffs {
    rate = 16, direction = { 0, 1, -0.22 }, angle = 6, speed = { 2.6, 3.2 }, gravity = 11, life = { 1.15, 1.25 },
    size = { 0.45, 0.7 }, sizeOverLife = { 0.5, 0.8, 1, 1.1, 1.1 }, shader = "Unlit",
    colors = { "ffffff", "c9f6f7", "7fe3e6" },
  },
}

local TERRACE = { 10.8, -9 }
local furniture = planting.of {
  { "props/furniture/signpost", 8.6, 20.6 }, { "props/furniture/balloons", 12, -4.3 },
  { "props/furniture/picnic_table", TERRACE[1], TERRACE[2] + 1.6, 0, 0.85 },
  { "props/parasols/red", TERRACE[1], TERRACE[2] + 1.6, 0, 0.85 },
  { "props/furniture/picnic_table", TERRACE[1] + 0.6, TERRACE[2] - 2.6, 20, 0.85 },
  { "props/parasols/yellow", TERRACE[1] + 0.6, TERRACE[2] - 2.6, 0, 0.85 },
  { "props/furniture/bin", 9, -4.3 },
  { "plants/bushes/pink", 6.2, -15.2, 0, 0.8 }, { "plants/flowers/yellow", 8.6, -15.1 },
  { "plants/flowers/mixed", 11.4, -15.4 }, { "plants/ferns/cycad", 14.6, -15.8, 0, 0.9 },
  { "plants/flowers/red", 16.2, -17.6 }, { "plants/flowers/white", -1.8, -15.3 }, { "plants/flowers/red", -4, -15.3 },
}

local LAMPS = { { 8.9, 0.1 }, { 12.2, 0.1 }, { 8.9, 9 }, { 12.2, 9 } }
for _, lamp in ipairs(LAMPS) do
  table.insert(furniture, { name = "props/furniture/lamp", x = lamp[1], z = lamp[2], scale = 0.85 })
end

return object "Plaza" {
  object "Floor" { paving.show { paving.area(plaza, 3), tiles(), mosaic } },
  object "Fountain" {
    position = basin.position,
    model(fountain, { static = true }),
    object "Longneck" {
      position = { 0.2, 1, 1.3 }, rotation = 186,
      model(dinosaur.sauropod {
        color = palette.teal, accent = palette.yellow, scale = 0.44, head = 1.45,
      }, { static = true }),
    },
    spout "Spout" { position = { -0.1, 5.35, -1.9 } },
  },
  planting.show(furniture),
}
