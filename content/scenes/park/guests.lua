-- Who sends the guests about, where they stroll, and the shuttle stop by which those without a car leave.
local footpaths = require "scenes.park.lib.footpaths"
local layout = require "lib.layout"

local stop = layout.places.shuttleStop

footpaths:node("shuttle", { stop.x + 0.8, 0, stop.z }, { single = true })
footpaths:node("shuttle door", { stop.south + 0.4, 0, stop.z }, { single = true })
footpaths:line { footpaths:street(stop.position), "shuttle door", "shuttle" }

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
  object "PlayableContructionManager" { PlayableContructionManager {} },
  object "InitGuestAndCar" { InitGuestAndCar { slotIdRandomNode = stroll } },
}
