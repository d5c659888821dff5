-- The guests' two graphs, and the paving under the streets and under every line that has a width.
local footpaths = require "scenes.park.lib.footpaths"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local paving = require "scenes.park.lib.paving"
local shapes = require "lib.shapes"

local LANE_GAP = 1.5

footpaths:joinStreets()

--- A model of its own, so that it is drawn only while it is in view.
local function stretch(from, to, width)
  ground.takeStretch(from, to, width)
  local dx, dz = to[1] - from[1], to[2] - from[2]
  local length = math.sqrt(dx * dx + dz * dz)
  return paving.show(group {
    position = { from[1] + dx / 2, 0, from[2] + dz / 2 }, rotation = math.deg(math.atan(dx, dz)),
    paving.outline { points = shapes.rectangle(width, length + width), round = width * 0.45 },
  })
end

local function pavedLine(line)
  if not line.width then return nil end
  local points = footpaths:points(line)
  return each(#points - 1, function(i)
    return stretch({ points[i][1], points[i][3] }, { points[i + 1][1], points[i + 1][3] }, line.width)
  end)
end

return {
  footpaths:footpaths(LANE_GAP),
  object "Paving" {
    each(layout.streets, function(street) return stretch(street.from, street.to, layout.STREET_WIDTH) end),
    each(footpaths.lines, pavedLine),
    paving.show(paving.area(layout.area(layout.places.entrance.south, layout.places.plaza.east, layout.places.plaza.x,
                                        layout.places.plaza.west), 3)),
  },
}
