-- What lines the streets inside the park: flagstones, lamps, benches, bunting, and a round where each avenue ends.
-- It keeps clear of the places and of every way that guests walk, so it comes after the paths.
local cells = require "scenes.park.lib.cells"
local footpaths = require "scenes.park.lib.footpaths"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local palette = require "lib.palette"
local paving = require "scenes.park.lib.paving"
local planting = require "scenes.park.lib.planting"
local props = require "lib.props"
local shapes = require "lib.shapes"

local HALF = layout.STREET_WIDTH / 2
local roll = dice(11)
local flat, standing, furniture = {}, {}, {}

local function isInside(area, x, z, margin)
  return x > area.south - margin and x < area.north + margin and z > area.east - margin and z < area.west + margin
end

--- The rectangle round each stretch that guests walk.
local ways = {}
for _, line in ipairs(footpaths.lines) do
  local points = footpaths:points(line)
  for i = 2, #points do
    local a, b = points[i - 1], points[i]
    local x, z = { a[1], b[1] }, { a[3], b[3] }
    table.sort(x)
    table.sort(z)
    table.insert(ways, { south = x[1], north = x[2], east = z[1], west = z[2] })
  end
end

local function isInAny(areas, x, z, margin)
  for _, area in next, areas do
    if isInside(area, x, z, margin) then return true end
  end
  return false
end

--- The ways near each cell of the ground, so that a piece looks only at those that it could stand on.
local WIDEST_PIECE = 1.5
local waysNear = cells.new(8)
for _, way in ipairs(ways) do
  waysNear:file(way, way.south, way.east, way.north, way.west, HALF + 0.1 + WIDEST_PIECE * 0.6)
end

local function isFree(x, z, radius)
  assert(radius <= WIDEST_PIECE, "a piece of street furniture is wider than the ways are indexed for")
  return not (isInAny(layout.places, x, z, radius + 0.4) or isInAny(layout.foodStalls, x, z, radius + 0.4)
    or isInAny(waysNear:at(x, z), x, z, HALF + 0.1 + radius * 0.6))
end

--- A street's length, and `at(along, aside)`: x and z. Aside is to the west of a street, to the north of an avenue.
local function measure(street)
  local isAvenue = street.from[1] == street.to[1]
  local x, z = table.unpack(street.from)
  return {
    isAvenue = isAvenue, length = street.to[1] - x + street.to[2] - z,
    at = function(along, aside) return x + (isAvenue and aside or along), z + (isAvenue and along or aside) end,
  }
end

local function flagstones(street)
  for along = 1, street.length, 1.15 do
    local x, z = street.at(along, roll(-HALF + 0.7, HALF - 0.7))
    if not isInside(layout.places.plaza, x, z, 0) then
      local stone = { points = shapes.rectangle(roll(0.6, 0.95), roll(0.6, 0.95), { x, z }) }
      table.insert(flat, paving.inlay(stone, palette.shade(palette.paving, roll { 0.94, 0.96, 1.03 })))
    end
  end
end

local function put(name, radius, heading, x, z)
  if not isFree(x, z, radius) then return end
  table.insert(furniture, { name = name, x = x, z = z, rotation = heading })
  ground.take(layout.area(x - radius, z - radius, x + radius, z + radius))
end

--- An avenue has its sections to the north, so it is furnished on the south side, with the seats facing the rides.
local function furnishAvenue(street)
  local PIECES = {
    { "props/furniture/lamp", 0.3 }, { "props/furniture/bench", 1.3 }, { "plants/flowers/mixed", 0.5 },
    { "plants/bushes/hedge", 1.4 }, { "plants/flowers/yellow", 0.5 },
  }
  for index = 1, street.length // 3.2 do
    local name, radius = table.unpack(PIECES[index % #PIECES + 1])
    put(name, radius, 90, street.at(index * 3.2, -HALF - 1))
  end
end

local function bunting(x, east, west)
  local POLE, SIZE = 3.5, 1.5
  local middle, half = (east + west) / 2, (west - east) / 2 / SIZE
  return group {
    position = { x, 0, middle }, scale = SIZE,
    props.bunting({ 0, POLE - 0.2, half }, { 0, POLE - 0.2, -half }),
    each({ -half, half }, function(z)
      return lathe {
        position = { 0, 0, z }, sides = 5, paint = palette.white,
        { 0.1, 0 }, { 0.06, POLE - 0.15, paint = palette.gold }, { 0.15, POLE }, { 0, POLE + 0.18 },
      }
    end),
  }
end

local function furnishStreet(street)
  local REACH, lastBunting = HALF + 0.55, 0
  for step = 2, street.length // 6 do
    local x, east = street.at(step * 6, -REACH)
    local _, west = street.at(step * 6, REACH)
    if step > lastBunting + 1 and isFree(x, east, 0) and isFree(x, west, 0) then
      table.insert(standing, bunting(x, east, west))
      lastBunting = step
    else
      put("props/furniture/lamp", 0.1, 0, x, step % 2 == 0 and east or west)
    end
  end
end

local function medallion(x, z, radius)
  return group {
    position = { x, 0, z },
    paving.inlay({ points = shapes.circle(radius, 16) }, palette.edging, 2),
    paving.inlay({ points = shapes.star(radius - 0.1, radius * 0.45, 8) }, palette.cream, 3),
    paving.inlay({ points = shapes.circle(radius * 0.28, 8) }, "ffb27d", 4),
  }
end

--- Beyond the last junction, where nobody walks.
local function round(x, z)
  local RADIUS = 3
  table.insert(flat, paving.outline { points = shapes.circle(RADIUS, 16, { x, z }) })
  table.insert(furniture, { name = "plants/flowers/bed", x = x, z = z })
  ground.take(layout.area(x - RADIUS, z - RADIUS, x + RADIUS, z + RADIUS))
end

for _, line in ipairs(layout.streets) do
  local street = measure(line)
  if line.to[1] > layout.places.plaza.x and street.length > layout.places.plaza.depth then
    flagstones(street)
    if street.isAvenue then
      local runsEast = line.from[2] < layout.places.plaza.east
      local junction, far = runsEast and line.to or line.from, runsEast and line.from or line.to
      furnishAvenue(street)
      round(far[1] - 0.6, far[2] + (runsEast and -3.6 or 3.6))
      if junction[1] > layout.places.plaza.north then table.insert(flat, medallion(junction[1], junction[2], HALF)) end
    else
      furnishStreet(street)
    end
  end
end

return object "Streets" {
  object "Flagstones" { paving.show(flat) },
  object "Bunting" { model(Model { standing }, { sway = 0.14 }) },
  planting.show(furniture),
}
