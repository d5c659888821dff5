-- A whole park in small, with no models: a road, six parking places and a basement, three booths and three sections.
-- A test changes the fields of `park`, or adds to its graphs, before `park.objects()` is called.
local graph = require "lib.graph"

local road, paths = graph.new(), graph.new()
local park = {
  road = road,
  paths = paths,
  --- The attraction in each section: its construction type and its class.
  attractions = { { "ROLLER_COASTER", TestAttraction }, { "WHEEL", TestAttraction }, { "BALLOON", TestAttraction } },
  --- Each of them shows the template "ride" from level 0 and "grand_ride" from level 5.
  models = { { level = 0, url = "ride" }, { level = 5, url = "grand_ride" } },
  --- Without it, cars only come when a test asks for them.
  traffic = true,
  --- The names of the objects that the AdditionalConstructionManager starts with.
  stops = {},
  pools = {},
}

local PLACES, BOOTHS, BOOTH_LINE, QUEUE = 6, 3, 3, 7

local function row(count, x, z, step_x, step_z)
  return each(count, function(i) return { x + (i - 1) * step_x, 0, z + (i - 1) * step_z } end)
end

road:node("spawn", { -40, 0, 0 })
road:row("waiting", row(3, -8, 0, -6, 0))
road:line { "spawn", "waiting 3", one_way = true }
road:line { "waiting 1", "aisle 1", one_way = true }
road:row("aisle", row(PLACES, 0, 0, 4, 0))
for i = 1, PLACES do
  road:node("place " .. i, { 4 * (i - 1), 0, 6 })
  road:line { "aisle " .. i, "place " .. i }
end
road:node("basement in", { 28, 0, 0 })
road:node("basement out", { 28, 0, -4 })
road:node("exit", { -20, 0, -4 })
road:line { "aisle 6", "basement in", one_way = true }
road:line { "aisle 1", "exit", one_way = true }
road:line { "basement out", "exit", one_way = true }

paths:node("kerb", { 10, 0, 9 })
paths:node("stairs", { 26, 0, 5 })
paths:node("home", { 0, 0, 14 })
paths:node("forecourt", { 10, 0, 14 })
paths:node("plaza", { 10, 0, 28 })
paths:node("lawn", { 4, 0, 28 })
paths:node("bench", { 16, 0, 28 })
paths:line { "stairs", "kerb", "forecourt", "home" }
paths:line { "lawn", "plaza", "bench" }
paths:line { "plaza", { 2, 0, 22 }, "forecourt", one_way = true }
for i = 1, BOOTHS do
  local line = paths:row("booth " .. i, row(BOOTH_LINE, 4 + 3 * i, 22, 0, -1.5))
  paths:line { "forecourt", line[#line] }
  paths:line { line[1], "plaza", one_way = true }
end
for i = 1, #park.attractions do
  local x = 10 * (i - 1)
  local queue = paths:row("queue " .. i, row(QUEUE, x, 43, 0, -1.5))
  paths:node("till " .. i, { x, 0, 32 })
  paths:node("out " .. i, { x + 4, 0, 34 })
  paths:line { "plaza", "till " .. i, queue[#queue], one_way = true }
  paths:line { "out " .. i, "plaza", one_way = true }
end

local guest = object "Guest" {
  Guest { vipEffect = "Crown" },
  GuestSpeedController {},
  GuestAnimation {},
  Animator { controller = AnimatorController { each({ "Idle", "Walk", "Sit" }, function(name) return state(name) {} end) } },
  PositionConstraint {},
  PositionConstrain {},
  object "Crown" {},
  object "Hand" { Seat {} },
}

local SEATS = { "Seat 1", "Seat 2", "Seat 3" }
local car = object "Car" {
  Car {},
  CarSeatingController { seatWithTwoPerson = SEATS, seatWithThreePerson = SEATS },
  CarSpeedController {},
  CarShakeAnimation {},
  CarBackWardController { car = "Body", carForwardParent = ".", carBackwardParent = "Rear" },
  object "Rear" { rotation = 180, Car { MAX_SPEED = 5 } },
  object "Body" {
    CarWheelAnimation { carWheelAnimations = { "Wheel" } },
    object "Wheel" {},
    object "Shed" { CarShed {} },
    each(SEATS, function(name, i) return object(name) { position = { 0, 1, 1 - i }, Seat {} } end),
  },
}

local function pools()
  local own = each({ "MoneyFX", "TakePic", "TakeGuestFx" }, function(name)
    return { name = name, prefab = object(name) { ReturnPoolAfterSecond { delaySecond = 1 } } }
  end)
  return ObjectPool {
    pools = with(own, park.pools),
    groups = {
      PoolInfoDataList { name = "Guest", PoolInfos = { { name = "Visitor", prefab = guest } } },
      PoolInfoDataList { name = "Car", PoolInfos = { { name = "Black", prefab = car } } },
    },
  }
end

local function group(name) return object(name) { object "Part" {} } end

local function car_park()
  local places = each(PLACES, function(i)
    return { nodeID = road:id("place " .. i), backwardNodeID = road:id("aisle " .. i) }
  end)
  return object "Car park" {
    CarParkController {
      slotIdWatingLineData = road:slots "waiting",
      slotIdDataLists = { SlotIDCarParckDataList { carSlotIds = places } },
      basementCarInNodeId = road:ref "basement in",
      basementCarOutNodeId = road:ref "basement out",
      goAwayNodeId = road:ref "exit",
    },
    CarParkUpgrade {},
    CarParkModelManager { treeAndRocks = { "Trees" }, roofbasement = "Roof", basementRock = "Rock" },
    CarParkSecurityBarrier {
      securityMan = "Guard", watchTower = "Tower", barrierArms = { "Left arm", "Right arm" },
      endValueFirst = { 0, 0, 80 }, endValueSecond = { 0, 0, -80 },
    },
    each(PLACES, function(i) return object("Fence " .. i) { CarParkingFenceSlot {}, object "Part" {} } end),
    each({ "Trees", "Roof", "Rock", "Guard", "Tower", "Left arm", "Right arm" }, group),
  }
end

local function section(attraction, i)
  local kind, class, name = attraction[1], attraction[2], "Section" .. i
  return object("Section " .. i) {
    PlaySection {
      sectionEnum = name,
      showConstructionInfoPopup = "Collider",
      nodeData = SectionNodeData {
        ticketBoothNode = paths:ref("till " .. i),
        outNode = paths:ref("out " .. i),
        slotIdDataList = paths:slots("queue " .. i),
      },
    },
    SectionObjectManager { sectionEnum = name, wildObjects = { "Wild" }, buildedObjects = { "Garden" } },
    object "Collider" { BoxCollider {}, EventShowConstructionInfoPopup { constructionType = "GAME_IN_PARK" } },
    object "Wild" {},
    object "Garden" {},
    object(kind) {
      position = { 10 * (i - 1), 0, 50 },
      class {
        constructionType = kind,
        sectionEnum = name,
        modelLevelDataAsset = ModelLevelDataAsset { modelLevelDatas = park.models },
      },
      GameInParkUpgrade {},
    },
  }
end

function park.objects()
  return {
    object "Pool" { pools() },
    object "Effects" { EffectManager {} },
    object "Guests" {
      GuestManager {
        goAwayNode = paths:ref "home",
        basementGuestInNode = paths:ref "stairs",
        randomMoveNodes = paths:slots { "lawn", "plaza", "bench" },
      },
      GuestManagerBubbleText {},
    },
    car_park(),
    park.traffic and object "Spawner" {
      position = road:position "spawn",
      CarSpawner { carPosSpawn = "." },
      InitGuestAndCar { slotIdRandomNode = paths:slots { "lawn", "bench" } },
    },
    object "Entrance" {
      TicketEntrance {
        preNodeOfTicketEntrance = paths:ref "forecourt",
        slotIdDataLists = each(BOOTHS, function(i) return paths:slots("booth " .. i) end),
      },
      EntranceTicketsUpgrade {},
    },
    object "Attractions" {
      PlayableContructionManager {
        playableConstructionInfos = each(park.attractions, function(entry) return { playableConstruction = entry[1] } end),
      },
      each(park.attractions, section),
    },
    object "Stops" { AdditionalConstructionManager { abstractAdditionalConstructions = park.stops } },
    road:object("Road", CarPath {}),
    paths:footpaths(0.6),
  }
end

return park
