-- The nine sections: each is wild until its attraction is built, and then has a ride, a queue and a garden.
local attractions = require "data.attractions"
local buildMark = require "scenes.park.lib.build_mark"
local countdownRing = require "lib.countdown_ring"
local footpaths = require "scenes.park.lib.footpaths"
local front = require "scenes.park.lib.ride_front"
local habitat = require "scenes.park.lib.habitats"
local layout = require "lib.layout"
local paddock = require "scenes.park.lib.paddock"
local rides = require "scenes.park.lib.rides"
local themes = require "scenes.park.lib.themes"

local RING = { -13, 6, 1 }
local TAP_HEIGHT = 4

local function longestQueue(section)
  local data = attractions.lstGameInParkContentData[section.number]
  return data.queueDefault + data.amountQueueUpgrade * #data.LevelUpgradeData.lstPriceUpgradeQueue
end

--- Adds the way from the street to the till and through the queue, and the way back from the exit.
local function nodeData(section)
  local function at(point) return section.at(point[1], point[3]) end
  local prefix = "section " .. section.number
  local till = footpaths:node(prefix .. " till", at(front.till), { single = true })
  local exit = footpaths:node(prefix .. " exit", at(front.exit), { single = true })
  local queue = footpaths:row(prefix .. " queue", each(front.queue(longestQueue(section)), at))
  local function avenueAt(point) return footpaths:street { section.avenue, 0, at(point)[3] } end
  footpaths:line { avenueAt(front.till), till }
  footpaths:line { till, at(front.queueMouth), queue[#queue], one_way = true }
  footpaths:line { exit, avenueAt(front.exit), one_way = true }
  return SectionNodeData {
    ticketBoothNode = footpaths:ref(till), outNode = footpaths:ref(exit), slotIdDataList = footpaths:slots(queue),
  }
end

local function attraction(section, sectionEnum)
  local kind = section.constructionType
  local ride = rides[kind]
  return ride and object(kind) {
    position = section.position,
    ride.class(with(ride.fields or {}, {
      constructionType = kind, sectionEnum = sectionEnum, cooldownUi = "Countdown",
      modelLevelDataAsset = ModelLevelDataAsset { modelLevelDatas = ride.models },
    })),
    GameInParkUpgrade {},
    ConstructionIncome { constructionType = kind },
    countdownRing "Countdown" { position = ride.ring or RING },
    ride.extras or false,
  } or false
end

local function build(section)
  local name, sectionEnum = "Section " .. section.number, "Section" .. section.number
  local theme, ground = themes[section.constructionType], section.ground
  local wild, wildNames = habitat(theme.habitat, section)
  local built, builtNames = front.build(theme, longestQueue(section))
  table.insert(built, paddock.furniture("Paddock furniture", section))
  table.insert(builtNames, "Paddock furniture")
  return object(name) {
    PlaySection {
      sectionEnum = sectionEnum, showConstructionInfoPopup = name .. " Collider", nodeData = nodeData(section),
    },
    object(name .. " Collider") {
      position = ground.position,
      BoxCollider { center = { 0, TAP_HEIGHT / 2, 0 }, size = { ground.depth, TAP_HEIGHT, ground.width } },
      EventShowConstructionInfoPopup { constructionType = section.constructionType },
    },
    object "Build mark" {
      position = ground.position,
      NotificationConstruction { constructionType = section.constructionType },
      buildMark("GroupObj", 12),
    },
    object "Scenery" {
      SectionObjectManager { sectionEnum = sectionEnum, wildObjects = wildNames, buildedObjects = builtNames },
      object "Wild" { position = ground.position, wild },
      object "Built" { position = section.position, built },
    },
    attraction(section, sectionEnum),
    paddock.pets(section),
  }
end

local function ifPresent(kind) return rides[kind] and kind end

return object "Attractions" {
  PlayableContructionManager {
    playableConstructionInfos = each(layout.sections, function(section)
      local kind = section.constructionType
      return rides[kind] and { name = kind, playableConstruction = kind }
    end),
  },
  each(layout.sections, build),
  object "Ride switches" {
    ConstructionManager { gameRollerCoaster = ifPresent "ROLLER_COASTER", gameFerrisWheel = ifPresent "WHEEL" },
  },
}
