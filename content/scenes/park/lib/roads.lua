-- The cars' network and its measures, which the road and the car park share. Cars keep to the right: they come in
-- eastwards on the southern lane and leave on the northern one.
local graph = require "lib.graph"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local roads = { graph = graph.new(), IN = -24, OUT = -21, HALF_WIDTH = 3.7 }
roads.MIDDLE = (roads.IN + roads.OUT) / 2

--- Flat things are stacked in this order, so that none flickers through another.
roads.layers = { kerb = 0.05, asphalt = 0.07, marking = 0.09 }

--- A flat rectangle between two x and two z.
function roads.patch(south, east, north, west, layer, paint)
  return extrude {
    position = { (south + north) / 2, roads.layers[layer], (east + west) / 2 },
    points = shapes.rectangle(north - south, west - east), paint = paint,
  }
end

--- Both lanes between two z, with kerbs and a broken line.
function roads.carriageway(east, west)
  local south, north = roads.MIDDLE - roads.HALF_WIDTH, roads.MIDDLE + roads.HALF_WIDTH
  return {
    roads.patch(south - 0.35, east - 0.35, north + 0.35, west, "kerb", palette.stone),
    roads.patch(south, east, north, west, "asphalt", palette.asphalt),
    each((west - east) // 3.2, function(dash)
      local z = east + dash * 3.2 - 2
      return roads.patch(roads.MIDDLE - 0.1, z, roads.MIDDLE + 0.1, z + 1.5, "marking", palette.yellow)
    end),
  }
end

--- An arrow painted on a lane; it points the way of the traffic.
function roads.arrow(lane, z)
  return extrude {
    position = { lane, roads.layers.marking, z }, rotation = lane == roads.IN and 180 or 0, paint = palette.white,
    { -0.18, -1 }, { 0.18, -1 }, { 0.18, 0.2 }, { 0.55, 0.2 }, { 0, 1.1 }, { -0.55, 0.2 }, { -0.18, 0.2 },
  }
end

return roads
