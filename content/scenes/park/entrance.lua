-- The entrance: six ticket booths in a row, each with its lane to the south of it, and the exit gate beside them.
local countdownRing = require "lib.countdown_ring"
local dressing = require "scenes.park.lib.dressing"
local effects = require "lib.effects"
local footpaths = require "scenes.park.lib.footpaths"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"

local area, put, SOUTH = layout.places.entrance, dressing.put, dressing.SOUTH
local BOOTH_X, LANE_PITCH, EXIT_Z = 2.7, 4.6, 17
--- Where each lane lies, in the order in which they open: from the middle outwards.
local LANES = each({ 0, 1, -1, 2, -2, 3 }, function(step) return -2.4 + step * LANE_PITCH end)
local QUEUE = { places = require("data.entrance").maxQueue, head = BOOTH_X - 0.3, gap = 1.4 }

local function named(kind)
  return each(#LANES, function(booth) return ("%s %d"):format(kind, booth) end)
end

--- One way, so that those who leave take the exit.
local function queueOf(z, booth)
  local function stop(kind, x)
    return footpaths:node(("booth %d %s"):format(booth, kind), { x, 0, z }, { single = true })
  end
  local places = each(QUEUE.places, function(place)
    return stop("place " .. place, QUEUE.head - (place - 1) * QUEUE.gap)
  end)
  footpaths:line {
    one_way = true, footpaths:street { area.south, 0, z }, stop("mouth", area.south + 3.8),
    table.unpack(each(#places, function(step) return places[#places + 1 - step] end)),
  }
  footpaths:line { one_way = true, places[1], stop("gate", BOOTH_X + 2), footpaths:street { area.north + 2, 0, z } }
  return footpaths:slots(places)
end

--- The entrance shows one "Free check-in" object for each open lane, so all that an open booth has is in it.
local function booth(z, number)
  return object(named("Booth")[number]) {
    position = { BOOTH_X, 0, z }, rotation = SOUTH,
    object(named("Free check-in")[number]) {
      active = false,
      model("way_in/booths/open_" .. number, { static = true }),
      object "Attendant" {
        position = { LANE_PITCH / 2, 0.45, 0.25 }, rotation = -25,
        model "people/staff/attendant",
        animate "people/idle",
      },
      FreeCheckInFx { fx = "Sparkle" },
      effects.glow "Sparkle" { active = false, position = { 0, 1.5, 0 }, scale = 0.55 },
    },
    countdownRing(named("Booth ring")[number]) { position = { 0, 4.2, 0 }, scale = 0.8 },
  }
end

local BED = { south = area.south + 5.2, north = BOOTH_X - 1.8 }
local BED_PLANTS = { "flowers/red", "ferns/ground", "flowers/yellow", "bushes/light", "flowers/mixed", "flowers/white" }
local bedOutline = { points = shapes.rectangle(BED.north - BED.south, 1.6), round = 0.75 }
local bed = Model {
  extrude(with(bedOutline, { grow = 0.15, height = 0.14, paint = palette.edging })),
  extrude(with(bedOutline, { position = { 0, 0.16, 0 }, paint = palette.grass })),
}

--- A low flower bed on the western side of each lane.
local function flowerBed(z, number)
  return object "Flower bed" {
    position = { (BED.south + BED.north) / 2, 0, z + LANE_PITCH / 2 },
    model(bed, { static = true, shadow = false }),
    each(6, function(index)
      local plant = BED_PLANTS[(index + number * 2) % #BED_PLANTS + 1]
      return put("plants/" .. plant, (index - 3.5) * 1.45, 0, index * 70, plant:find "flowers" and 0.9 or 0.6)
    end),
  }
end

--- From the shore to the first lane, and from the exit to the manager's house.
local palisade = Model {
  props.fence { style = "palisade", { BOOTH_X, layout.places.entrance.east - 2.2 }, { BOOTH_X, LANES[5] - 1.45 } },
  props.fence { style = "palisade", { BOOTH_X, EXIT_Z + 2.8 }, { BOOTH_X, layout.places.managerHouse.east } },
}

--- A dinosaur's trail in the paving, from one point { x, z } to another.
local function trail(from, to, steps)
  local heading = math.deg(math.atan(to[1] - from[1], to[2] - from[2]))
  return shapes.row(steps, { from[1], 0.06, from[2] }, { to[1], 0.06, to[2] }, function(step)
    return group {
      rotation = heading,
      use "props/fossils/footprint" { position = { step % 2 - 0.5, 0, 0 }, scale = 0.6, repaint = palette.edging },
    }
  end)
end

local trails = Model {
  trail({ -11.4, 25 }, { -11.4, 1 }, 12), trail({ -11.4, -12 }, { -11.4, -5 }, 4),
  trail({ 1.5, EXIT_Z }, { -8, EXIT_Z }, 5),
}

-- For the benches and the palisade west of the exit.
ground.take(layout.area(area.south + 3, area.west, area.north, area.west + 2.5))

return {
  object "Entrance" {
    TicketEntrance {
      constructionType = "ENTRANCE_TICKETS",
      slotIdDataLists = each(LANES, queueOf),
      preNodeOfTicketEntrance = footpaths:ref(footpaths:street { area.south, 0, LANES[1] }),
      barrierPrefab = "booth_barrier",
      ticketBarrierPositions = named "Booth",
      fxFreeCheckin = named "Free check-in",
      cooldownUis = named "Booth ring",
    },
    EntranceTicketsUpgrade {},
    ConstructionIncome { constructionType = "ENTRANCE_TICKETS" },
    each(LANES, booth),
    each(LANES, flowerBed),
    put("way_in/gates/welcome", BOOTH_X + 1.7, (LANES[1] + LANES[3]) / 2, SOUTH),
    put("way_in/gates/exit", BOOTH_X, EXIT_Z + 0.1, SOUTH),
    dressing.all {
      { "props/rocks/large", BOOTH_X, -18.3, 40, 0.8 }, { "props/furniture/lamp", 0.5, -13.8 },
      { "props/furniture/balloons", 1.2, 20.2 }, { "props/furniture/bench", -2.2, 20.2, 180 },
      { "props/furniture/bin", -4.4, 20.1 }, { "props/furniture/lamp", -9, 20.2 },
      { "props/furniture/signboard", -8.6, 22.4, SOUTH },
    },
    object "Trails" { model(trails, { static = true, shadow = false }) },
    object "Palisade" { model(palisade, { static = true }) },
  },
  object "Ticket Collider" {
    position = { BOOTH_X - 3, 0, 0 },
    BoxCollider { center = { -2.5, 1.5, 0.5 }, size = { 14, 3, 28 } },
    EventShowConstructionInfoPopup { constructionType = "ENTRANCE_TICKETS" },
  },
}
