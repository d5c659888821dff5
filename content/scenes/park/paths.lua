-- The guests' two graphs, and the paving under the streets and under every line that has a width.
local footpaths = require "scenes.park.lib.footpaths"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local LANE_GAP = 1.5
local EDGE = 0.35

footpaths:joinStreets()

--- All edges lie below all paving, so that paths merge where they meet.
local function paved(outline)
  return {
    extrude(with(outline, { grow = EDGE, position = { 0, 0.02, 0 }, paint = palette.edging })),
    extrude(with(outline, { position = { 0, 0.04, 0 }, paint = palette.paving })),
  }
end

local function stretch(from, to, width)
  ground.takeStretch(from, to, width)
  local dx, dz = to[1] - from[1], to[2] - from[2]
  local length = math.sqrt(dx * dx + dz * dz)
  return group {
    position = { from[1] + dx / 2, 0, from[2] + dz / 2 }, rotation = math.deg(math.atan(dx, dz)),
    paved { points = shapes.rectangle(width, length + width), round = width * 0.45 },
  }
end

local function pavedLine(line)
  if not line.width then return nil end
  local points = footpaths:points(line)
  return each(#points - 1, function(i)
    return stretch({ points[i][1], points[i][3] }, { points[i + 1][1], points[i + 1][3] }, line.width)
  end)
end

local function square(area)
  return paved { points = shapes.rectangle(area.depth, area.width, { area.x, area.z }), round = 3 }
end

local paving = Model {
  each(layout.streets, function(street) return stretch(street.from, street.to, layout.STREET_WIDTH) end),
  each(footpaths.lines, pavedLine),
  square(layout.area(layout.places.entrance.south, layout.places.plaza.east, layout.places.plaza.north,
                     layout.places.plaza.west)),
}

return {
  footpaths:footpaths(LANE_GAP),
  object "Paving" { model(paving, { static = true, shadow = false }) },
}
