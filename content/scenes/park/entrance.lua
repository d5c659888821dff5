-- The entrance: six ticket booths in a row, each with its lane to the south of it, and the exit gate beside them.
local countdownRing = require "lib.countdown_ring"
local footpaths = require "scenes.park.lib.footpaths"
local layout = require "lib.layout"

local area = layout.places.entrance
local BOOTH_X, LANE_PITCH = 3, 4.6
--- Where each lane lies, in the order in which they open: from the middle outwards.
local LANES = each({ 0, 1, -1, 2, -2, 3 }, function(step) return -2.4 + step * LANE_PITCH end)
local QUEUE = { places = require("data.entrance").maxQueue, head = BOOTH_X - 0.6, gap = 1.4 }

local function named(kind)
  return each(#LANES, function(booth) return ("%s %d"):format(kind, booth) end)
end

--- One way, so that those who leave take the exit.
local function queueOf(z, booth)
  local places = each(QUEUE.places, function(place)
    local position = { QUEUE.head - (place - 1) * QUEUE.gap, 0, z }
    return footpaths:node(("booth %d place %d"):format(booth, place), position, { single = true })
  end)
  local function stop(kind, x) return footpaths:node(("booth %d %s"):format(booth, kind), { x, 0, z }, { single = true }) end
  footpaths:line {
    one_way = true, footpaths:street { area.south, 0, z }, stop("mouth", area.south + 3.8),
    table.unpack(each(#places, function(step) return places[#places + 1 - step] end)),
  }
  footpaths:line { one_way = true, places[1], stop("gate", BOOTH_X + 2), footpaths:street { area.north + 2, 0, z } }
  return footpaths:slots(places)
end

local function booth(z, number)
  return object(named("Booth")[number]) {
    position = { BOOTH_X, 0, z },
    countdownRing(named("Booth ring")[number]) { position = { 0, 4.2, 0 }, scale = 0.8 },
  }
end

return {
  object "Entrance" {
    TicketEntrance {
      constructionType = "ENTRANCE_TICKETS",
      slotIdDataLists = each(LANES, queueOf),
      preNodeOfTicketEntrance = footpaths:ref(footpaths:street { area.south, 0, LANES[1] }),
      cooldownUis = named "Booth ring",
    },
    EntranceTicketsUpgrade {},
    ConstructionIncome { constructionType = "ENTRANCE_TICKETS" },
    each(LANES, booth),
  },
  object "Ticket Collider" {
    position = { BOOTH_X - 3, 0, 0 },
    BoxCollider { center = { -2.5, 1.5, 0.5 }, size = { 14, 3, 28 } },
    EventShowConstructionInfoPopup { constructionType = "ENTRANCE_TICKETS" },
  },
}
