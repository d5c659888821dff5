-- Which ground is taken, so that the wild plants keep clear of it. The places, sections and streets of the layout are
-- taken from the start, and so is every paved line of the footpaths.
local cells = require "scenes.park.lib.cells"
local layout = require "lib.layout"

local ground = {}

--- Clearances are measured no further than this, so that only the areas round a point's cell need be looked at.
local FAR, CELL = 6, 12
local taken = cells.new(CELL)

--- `area` is one of `layout.area`.
function ground.take(area) taken:file(area, area.south, area.east, area.north, area.west, FAR) end

--- The ground beside the stretch between two { x, z } points.
function ground.takeStretch(from, to, width)
  local half = width / 2
  ground.take(layout.area(math.min(from[1], to[1]) - half, math.min(from[2], to[2]) - half,
                          math.max(from[1], to[1]) + half, math.max(from[2], to[2]) + half))
end

for _, place in pairs(layout.places) do ground.take(place) end
for _, stall in ipairs(layout.foodStalls) do ground.take(stall) end
for _, section in ipairs(layout.sections) do
  ground.take(layout.area(section.avenue, section.ground.east, section.ground.north, section.ground.west))
end
for _, street in ipairs(layout.streets) do ground.takeStretch(street.from, street.to, layout.STREET_WIDTH) end

--- How far a point is from the nearest ground that is taken; 0 on it, and never more than 6.
function ground.clearance(x, z)
  local least = FAR * FAR
  for _, area in ipairs(taken:at(x, z)) do
    local dx = x < area.south and area.south - x or x > area.north and x - area.north or 0
    local dz = z < area.east and area.east - z or z > area.west and z - area.west or 0
    local squared = dx * dx + dz * dz
    if squared < least then least = squared end
  end
  return math.sqrt(least)
end

--- Distances from the coast are exact up to this, and farther ones are given as this; no plant asks beyond it.
local NEAR_COAST = 12
--- The stretches of the coast within that distance of each cell, and those that reach into each band of cells along z.
local coastNear, coastAcross = cells.new(CELL), {}
do
  local previous = layout.coast[#layout.coast]
  for _, point in ipairs(layout.coast) do
    local stretch = { previous, point }
    local lowZ, highZ = math.min(previous[2], point[2]), math.max(previous[2], point[2])
    coastNear:file(stretch, math.min(previous[1], point[1]), lowZ, math.max(previous[1], point[1]), highZ, NEAR_COAST)
    for band = lowZ // CELL, highZ // CELL do
      coastAcross[band] = coastAcross[band] or {}
      table.insert(coastAcross[band], stretch)
    end
    previous = point
  end
end

--- How far inland a point is, up to `NEAR_COAST`; negative on the beach and at sea. Only the stretches of the coast
--- near the point can be the nearest, and only those that cross its band can be crossed on the way north from it.
function ground.inland(x, z)
  local least, inside = NEAR_COAST * NEAR_COAST, false
  for _, stretch in ipairs(coastNear:at(x, z)) do
    local ax, az = stretch[1][1], stretch[1][2]
    local dx, dz = stretch[2][1] - ax, stretch[2][2] - az
    local share = ((x - ax) * dx + (z - az) * dz) / (dx * dx + dz * dz)
    share = share < 0 and 0 or share > 1 and 1 or share
    local squared = (ax + dx * share - x) ^ 2 + (az + dz * share - z) ^ 2
    if squared < least then least = squared end
  end
  for _, stretch in ipairs(coastAcross[z // CELL] or {}) do
    local ax, az, bz = stretch[1][1], stretch[1][2], stretch[2][2]
    if (az > z) ~= (bz > z) and x < ax + (stretch[2][1] - ax) * (z - az) / (bz - az) then inside = not inside end
  end
  return math.sqrt(least) * (inside and 1 or -1)
end

return ground
