-- Who sends the guests about, where they stroll, and the shuttle stop by which those without a car leave.
local dressing = require "scenes.park.lib.dressing"
local footpaths = require "scenes.park.lib.footpaths"
local layout = require "lib.layout"

local stop = layout.places.shuttleStop

footpaths:node("shuttle", { stop.x + 0.8, 0, stop.z }, { single = true })
footpaths:node("shuttle door", { stop.south + 0.4, 0, stop.z }, { single = true })
footpaths:line { footpaths:street(stop.position), "shuttle door", "shuttle", width = 2.4 }

--- Places on the streets round the plaza.
local STROLL = { { 7, -9 }, { 7, 0 }, { 7, 9 }, { 14, -2 }, { 14, 5 }, { 14, 18 }, { 14, 28 }, { 14, 38 }, { 24, -2 } }
local stroll = footpaths:slots(each(STROLL, function(point) return footpaths:street { point[1], 0, point[2] } end))

return {
  object "GuestManager" {
    GuestManager {
      goAwayNode = footpaths:ref "shuttle",
      basementGuestInNode = footpaths:ref "basement",
      randomMoveNodes = stroll,
    },
    GuestManagerBubbleText {},
  },
  object "Shuttle stop" {
    dressing.put("way_in/shuttle_stop", stop.x + 0.4, stop.z, dressing.SOUTH),
    each({ -2.4, 2.4 }, function(aside)
      return dressing.put("plants/bushes/pink", stop.south + 1, stop.z + aside, 0, 0.6)
    end),
  },
  object "InitGuestAndCar" { InitGuestAndCar { slotIdRandomNode = stroll } },
}
