-- The road from the tunnel to the car park's barrier, with the waiting line. It makes the cars' graph, so it comes
-- after the car park.
local dressing = require "scenes.park.lib.dressing"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local planting = require "scenes.park.lib.planting"
local roads = require "scenes.park.lib.roads"

local road, tunnel, IN, OUT = roads.graph, layout.places.tunnel, roads.IN, roads.OUT
--- Cars appear facing west, and need this much of the tunnel to turn round unseen.
local OUT_OF_SIGHT = tunnel.z + 4

road:node("arrival", { IN, 0, OUT_OF_SIGHT })
road:node("departure", { OUT, 0, OUT_OF_SIGHT - 3 })
road:line { "arrival", "waiting 5", one_way = true }
road:line { "way out", "departure", one_way = true }

--- The skull's jaws reach out over the road.
local THROAT = tunnel.east + 1
ground.take(layout.area(-29, layout.places.road.east, IN, THROAT))
ground.take(layout.area(tunnel.south, THROAT - 9, tunnel.north, THROAT))

--- What grows on the tunnel's hill, counted from the throat.
local HILLTOP = {
  { "plants/palms/short", -3.6, 10, y = 8.3 }, { "plants/bushes/red", -0.4, 8, y = 8.4 },
  { "plants/flowers/yellow", -4.4, 7, y = 8.4 }, { "plants/palms/leaning", -4, 14.6, 100, 0.85, y = 5.3 },
  { "plants/bushes/white", 1, 14.6, y = 5.4 }, { "plants/ferns/broad", 4.4, 10, y = 5.4 },
  { "plants/ferns/cycad", -7.8, 4.6, y = 3.6 }, { "plants/bushes/pink", -8.6, 15, y = 3 },
  { "plants/ferns/broad", 6, 3.6, y = 3.2 },
}

local surface = Model {
  roads.carriageway(layout.places.road.east, tunnel.z),
  each({ 36, 47 }, function(z) return { roads.arrow(IN, z), roads.arrow(OUT, z) } end),
}

return {
  road:object("Road graph", CarPath {}),
  object "Road" { model(surface, { static = true, shadow = false }) },
  dressing.put("way_in/tunnel", roads.MIDDLE, THROAT, 180),
  object "Hilltop" { position = { roads.MIDDLE, 0, THROAT }, planting.show(planting.of(HILLTOP)) },
  dressing.put("way_in/car_park/sign", -27.2, 33, dressing.SOUTH),
  each({ 41, 49 }, function(z)
    return each({ -4.5, 4.5 }, function(aside) return dressing.put("props/furniture/lamp", roads.MIDDLE + aside, z) end)
  end),
  each(6, function(index)
    local plant = index % 2 == 0 and "plants/flowers/yellow" or "plants/bushes/red"
    return dressing.put(plant, -28, 32 + index * 3, index * 70, 0.8)
  end),
  object "Car spawn" { position = road:position "arrival", CarSpawner { carPosSpawn = "Car spawn" } },
}
