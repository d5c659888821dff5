-- The road from the tunnel to the car park's barrier, with the waiting line. It makes the cars' graph, so it comes after
-- the car park.
local layout = require "lib.layout"
local roads = require "scenes.park.lib.roads"

local road, tunnel, IN, OUT = roads.graph, layout.places.tunnel, roads.IN, roads.OUT
--- Cars appear facing west, and need this much of the tunnel to turn round unseen.
local OUT_OF_SIGHT = tunnel.z + 4

road:node("arrival", { IN, 0, OUT_OF_SIGHT })
road:node("departure", { OUT, 0, OUT_OF_SIGHT - 3 })
road:line { "arrival", "waiting 5", one_way = true }
road:line { "way out", "departure", one_way = true }

local surface = Model {
  roads.carriageway(layout.places.road.east, tunnel.z),
  each({ 36, 47 }, function(z) return { roads.arrow(IN, z), roads.arrow(OUT, z) } end),
}

return {
  road:object("Road graph", CarPath {}),
  object "Road" { model(surface, { static = true, shadow = false }) },
  object "Car spawn" { position = road:position "arrival", CarSpawner { carPosSpawn = "Car spawn" } },
}
