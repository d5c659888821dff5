-- The car park: two rows of places along an aisle, which open from the east and the northern row first, and the
-- basement at the aisle's end. Guests get out into the gaps between the cars, and walk north from there.
local dressing = require "scenes.park.lib.dressing"
local footpaths = require "scenes.park.lib.footpaths"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local roads = require "scenes.park.lib.roads"
local scenery = require "scenes.park.lib.car_park_scenery"

local road, area, IN, OUT = roads.graph, layout.places.carPark, roads.IN, roads.OUT
local PER_ROW, PITCH, FIRST_Z = 12, 3.2, -11.4
local NORTH_ROW, SOUTH_ROW = -16.5, -28.7
local WAITING = { places = 5, head = 32.5, gap = 5.3 }
-- The ramps begin between the basement's walls, so that the cars are seen to go down.
local BASEMENT_Z, RAMP_FOOT = -22, -1.6
local RAMP_HEAD_Z = { IN = -12.8, OUT = -14.6 }
--- A share of the cars' speed. The slower they go, the more tightly they turn.
local CREEP = 0.45

local function zOf(column) return FIRST_Z + (column - 1) * PITCH end
local function named(kind, number) return ("%s %d"):format(kind, number) end

-- The cars' ways ---------------------------------------------------------------------------------------------------

local waiting = each(WAITING.places, function(place)
  return road:node(named("waiting", place), { IN, 0, WAITING.head + (place - 1) * WAITING.gap })
end)
for place = 2, WAITING.places do road:line { waiting[place], waiting[place - 1], one_way = true } end

for column = 1, PER_ROW do
  road:node(named("in", column), { IN, 0, zOf(column) + 3 })
  road:node(named("out", column), { OUT, 0, zOf(column) - 2.6 })
  if column > 1 then
    road:line { named("in", column), named("in", column - 1), one_way = true }
    road:line { named("out", column - 1), named("out", column), one_way = true }
  end
end
road:node("barrier", { IN, 0, WAITING.head - 2.6 })
road:node("way out", { OUT, 0, WAITING.head })
road:node("basement in", { IN, RAMP_FOOT, BASEMENT_Z })
road:node("basement out", { OUT, RAMP_FOOT, BASEMENT_Z })
-- Slowly, so that the arms are up before the car is there.
road:line { waiting[1], "barrier", one_way = true, weight = CREEP }
road:line { "barrier", named("in", PER_ROW), one_way = true }
road:line { named("out", PER_ROW), "way out", one_way = true }
road:line { "in 1", { IN, 0, RAMP_HEAD_Z.IN }, "basement in", one_way = true }
road:line { "basement out", { OUT, 0, RAMP_HEAD_Z.OUT }, "out 1", one_way = true }

local places = each(2 * PER_ROW, function(number)
  local isNorth, column = number <= PER_ROW, (number - 1) % PER_ROW + 1
  local z = zOf(column)
  local place = { position = { isNorth and NORTH_ROW or SOUTH_ROW, 0, z }, rotation = { 0, isNorth and 90 or -90, 0 } }
  local name, behind = road:node(named("place", number), place.position, place), named("out", column)
  local turnIn = isNorth and { { IN + 0.6, 0, z + 1 }, { IN + 2.2, 0, z } }
    or { { IN + 1, 0, z + 1 }, { IN + 0.4, 0, z } }
  local turnOut = isNorth and { { OUT + 0.5, 0, z }, { OUT, 0, z - 0.9 } } or { { OUT - 1.8, 0, z }, { OUT, 0, z - 1 } }
  road:line { named("in", column), turnIn[1], turnIn[2], name, one_way = true, weight = CREEP }
  road:line { name, turnOut[1], turnOut[2], behind, one_way = true, weight = CREEP }
  place.ids = { nodeID = road:id(name), backwardNodeID = road:id(behind) }
  return place
end)

-- The guests' ways -------------------------------------------------------------------------------------------------

for gap = 1, PER_ROW + 1 do
  local z = zOf(gap) - PITCH / 2
  local function stop(kind, x) return footpaths:node(named(kind, gap), { x, 0, z }, { single = true }) end
  footpaths:line {
    stop("southern door", SOUTH_ROW), stop("northern door", NORTH_ROW), stop("kerb", area.north - 0.2),
    footpaths:street { area.north, 0, z },
  }
end

footpaths:node("basement", { roads.MIDDLE, 0, BASEMENT_Z }, { single = true })
footpaths:node("basement door", { -16.6, 0, BASEMENT_Z + 1 }, { single = true })
footpaths:line { "basement", "basement door" }
footpaths:line {
  "basement door", { -15.4, 0, -17.4 }, { -12.6, 0, -14.2 }, footpaths:street { -12, 0, -12 }, width = 2,
}

-- The surroundings -------------------------------------------------------------------------------------------------

--- Wild trees any nearer to the south would hide the cars.
local VERGE = layout.area(area.south - 1.6, area.east, area.south, area.west)
ground.take(VERGE)

-- For the tail of the basement's stegosaurus.
ground.take(layout.area(-29, BASEMENT_Z - 6.5, roads.MIDDLE + 2, BASEMENT_Z))

local surroundings = object "Surroundings" {
  dressing.put("way_in/car_park/sign", -17.6, -14.6, dressing.SOUTH, 0.8),
  each(PER_ROW, function(column)
    local kind = column % 4 == 1 and "props/furniture/lamp" or "plants/bushes/hedge"
    return {
      dressing.put(kind, area.south + 0.5, zOf(column), dressing.SOUTH),
      dressing.put("plants/flowers/" .. (column % 2 == 0 and "red" or "white"), VERGE.x, zOf(column), column * 50),
    }
  end),
  dressing.all {
    { "plants/bushes/pink", -28.2, -15.2 }, { "plants/ferns/cycad", -30.6, -16.4 },
    { "plants/flowers/yellow", -31, -18.5 },
    { "plants/bushes/light", -31, -22.5 }, { "plants/bushes/white", -29.8, -24.6 },
    { "plants/flowers/mixed", -32, -14.2 },
  },
}

return {
  object "Car park" {
    CarParkController {
      constructionType = "CAR_PARK",
      slotIdWatingLineData = road:slots(waiting),
      slotIdDataLists = { SlotIDCarParckDataList { carSlotIds = each(places, function(place) return place.ids end) } },
      basementCarInNodeId = road:ref "basement in",
      basementCarOutNodeId = road:ref "basement out",
      goAwayNodeId = road:ref "departure",
    },
    CarParkUpgrade {},
    ConstructionIncome { constructionType = "CAR_PARK" },
    object "Aisle" { model(Model { roads.carriageway(-17, area.west) }, { static = true, shadow = false }) },
    scenery(places, PITCH, BASEMENT_Z),
    surroundings,
  },
  object "Car park Collider" {
    position = { roads.MIDDLE + 2, 0, 0 },
    BoxCollider { center = { area.x - roads.MIDDLE - 2, 0.5, area.z - 5 }, size = { area.depth, 1, area.width + 10 } },
    EventShowConstructionInfoPopup { constructionType = "CAR_PARK" },
  },
}
