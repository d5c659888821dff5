-- What lines the streets inside the park: flagstones, lamps, benches, bunting, and a round where each avenue ends.
-- It keeps clear of the places and of every way that guests walk, so it comes after the paths.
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

local ways = each(footpaths.lines, function(line) return footpaths:points(line) end)

local function isOnAWay(x, z, margin)
  for _, points in ipairs(ways) do
    for i = 2, #points do
      local a, b = points[i - 1], points[i]
      if x > math.min(a[1], b[1]) - margin and x < math.max(a[1], b[1]) + margin
        and z > math.min(a[3], b[3]) - margin and z < math.max(a[3], b[3]) + margin then
        return true
      end
    end
  end
  return false
end

local function isFree(x, z, radius)
  for _, areas in ipairs { layout.places, layout.foodStalls } do
    for _, area in pairs(areas) do
      if isInside(area, x, z, radius + 0.4) then return false end
    end
  end
  return not isOnAWay(x, z, HALF + 0.1)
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
  if not isFree(x, z, radius) then return false end
  table.insert(furniture, { name = name, x = x, z = z, rotation = heading })
  ground.take(layout.area(x - radius, z - radius, x + radius, z + radius))
  return true
end

--- An avenue has its sections to the north, so it is furnished on the south side, with the seats facing the rides.
local function furnishAvenue(street)
  local PIECES = {
    { "props/furniture/lamp", 0.3 }, { "props/furniture/bench", 1.3 }, { "plants/flowers/mixed", 0.5 },
    { "plants/bushes/hedge", 1.4 }, { "plants/flowers/yellow", 0.5 },
  }
  for index = 1, street.length // 3.2 do
    local name, radius = table.unpack(PIECES[index % #PIECES + 1])
    local x, z = street.at(index * 3.2, -HALF - 1)
    if not isOnAWay(x, z, HALF + radius * 0.7) then put(name, radius, 90, x, z) end
  end
end

local function furnishStreet(street)
  local POLE, REACH = 5.2, HALF + 0.55
  for along = 12, street.length - 4, 7 do
    local x, east = street.at(along, -REACH)
    local _, west = street.at(along, REACH)
    if along % 3 == 0 and isFree(x, east, 0) and isFree(x, west, 0) then
      table.insert(standing, props.bunting({ x, POLE - 0.3, east }, { x, POLE - 0.3, west }))
      table.insert(standing, each({ east, west }, function(z)
        return lathe {
          position = { x, 0, z }, sides = 5, paint = palette.white,
          { 0.14, 0 }, { 0.09, POLE - 0.2, paint = palette.gold }, { 0.22, POLE }, { 0, POLE + 0.25 },
        }
      end))
    else
      put("props/furniture/lamp", 0.1, 0, x, along % 2 == 0 and east or west)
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
local function round(x, z, side)
  local RADIUS = 3
  z = z + side * 3.6
  x = x - 0.6
  table.insert(flat, paving.outline { points = shapes.circle(RADIUS, 16, { x, z }) })
  table.insert(furniture, { name = "plants/flowers/bed", x = x, z = z })
  ground.take(layout.area(x - RADIUS, z - RADIUS, x + RADIUS, z + RADIUS))
end

for _, line in ipairs(layout.streets) do
  if line.to[1] >= layout.places.plaza.north - 3 and line.to[1] + line.to[2] - line.from[1] - line.from[2] > 20 then
    local street = measure(line)
    flagstones(street)
    if street.isAvenue then
      furnishAvenue(street)
      local runsEast = line.from[2] < -10
      local junction, far = runsEast and line.to or line.from, runsEast and line.from or line.to
      round(far[1], far[2], runsEast and -1 or 1)
      if not isInside(layout.places.plaza, junction[1], junction[2], 0) then
        table.insert(flat, medallion(junction[1], junction[2], HALF - 0.2))
      end
    else
      furnishStreet(street)
    end
  end
end

return object "Streets" {
  object "Flagstones" { paving.show(flat) },
  object "Bunting" { model(Model { standing }, { static = true }) },
  planting.show(furniture),
}
