-- The guests' network, to which every place adds its own nodes and lines (see lib/graph.lua). A line with a `width` is
-- paved by scenes/park/paths.lua, which also makes the graphs and therefore comes after all the places.
local graph = require "lib.graph"
local layout = require "lib.layout"

local footpaths = graph.new()

--- A branch that comes this near to a junction shares it.
local SAME_JUNCTION = 0.7
--- A search starts at the nearest node, so no stretch of a street is longer than this.
local LONGEST_STRETCH = 7

local junctions = {}

local function distance(a, b)
  return math.sqrt((a[1] - b[1]) ^ 2 + (a[2] - b[2]) ^ 2)
end

local function nearestOn(street, point)
  local function clamp(axis)
    local from, to = street.from[axis], street.to[axis]
    return math.max(math.min(from, to), math.min(math.max(from, to), point[axis]))
  end
  return { clamp(1), clamp(2) }
end

local function isOn(street, point)
  return distance(nearestOn(street, point), point) < 0.01
end

local function junctionAt(point)
  for _, junction in ipairs(junctions) do
    if distance(junction, point) < SAME_JUNCTION then return junction.name end
  end
  local name = footpaths:node(("street %.1f, %.1f"):format(point[1], point[2]), { point[1], 0, point[2] })
  table.insert(junctions, { point[1], point[2], name = name })
  return name
end

for _, street in ipairs(layout.streets) do
  junctionAt(street.from)
  junctionAt(street.to)
  for _, other in ipairs(layout.streets) do
    local crossing = nearestOn(street, other.from)
    if other ~= street and isOn(other, crossing) then junctionAt(crossing) end
  end
end

--- The name of a node on the street nearest to `position`: `footpaths:line { footpaths:street(door), "door" }`.
function footpaths:street(position)
  local point, best = { position[1], position[3] }, nil
  for _, street in ipairs(layout.streets) do
    local candidate = nearestOn(street, point)
    if not best or distance(candidate, point) < distance(best, point) then best = candidate end
  end
  return junctionAt(best)
end

local function junctionsAlong(street)
  local along = each(junctions, function(junction) return isOn(street, junction) and junction or nil end)
  table.sort(along, function(a, b) return distance(a, street.from) < distance(b, street.from) end)
  return along
end

--- Joins the junctions along each street, once every place has made its own.
function footpaths:joinStreets()
  for _, street in ipairs(layout.streets) do
    local along = junctionsAlong(street)
    for i = 2, #along do
      local a, b = along[i - 1], along[i]
      local pieces = math.ceil(distance(a, b) / LONGEST_STRETCH)
      for piece = 1, pieces - 1 do
        junctionAt { a[1] + (b[1] - a[1]) * piece / pieces, a[2] + (b[2] - a[2]) * piece / pieces }
      end
    end
    self:line(each(junctionsAlong(street), function(junction) return junction.name end))
  end
end

return footpaths
