-- On the cove's north shore a tap has a wife send her husband out to fish.
local graph = require "lib.graph"
local layout = require "lib.layout"
local locals = require "scenes.park.lib.locals"
local waterside = require "lib.waterside"

local JETTY_Z = -36
local AFLOAT = layout.SEA_LEVEL + 0.25

local shore = graph.new { jetty = 0, table = 11, ["beside him"] = 12, ["her place"] = 14, ["his place"] = 15 }
shore:line {
  shore:node("her place", { 16.2, 0, -42.5 }), shore:node("beside him", { 16.4, 0, -37.8 }),
  shore:node("his place", { 16.6, 0, JETTY_Z }), shore:node("jetty", { 8.6, 0.1, JETTY_Z }),
}
shore:line { "his place", shore:node("table", { 17.6, 0, -33.6 }) }

local sea = graph.new { mooring = 0 }
local spots = each({ { 5.5, -48 }, { 11, -59 }, { 24, -63 } }, function(point, index)
  return sea:node("spot " .. index, { point[1], AFLOAT, point[2] })
end)
sea:line { sea:node("mooring", { 7, AFLOAT, JETTY_Z - 2.6 }), table.unpack(spots) }

local haul = each(#spots, function(index)
  return locals.prop("Fish " .. index, "props/fishing/fish", { index * 0.4 - 0.8, 0.55, -0.9 })
end)

return object "Boat house" {
  BoatControl {
    boat = "Boat", fisherman2 = "Husband", womanWife = "Wife",
    listFishNode = sea:id_list(spots), fishList = each(haul, function(fish) return fish.name end),
    fishOfFisherman = "Husband/Creel", fishInFisherman = "Husband/Catch", fishOnBoat = "Boat/Creel",
    keyOfWife = "bubble_wife", posOfwife = "Wife/Bubble", keyOfHusband = "bubble_husband", posOfHusband = "Husband/Bubble",
    particleSystem = "Reward", itemSymbol = "Sign",
  },
  EventIncreaseMoney { moneyTextPos = "Reward" },
  BubbleTextContent {},
  shore:object "Shore", sea:object "Fishing ground",
  locals.hut("boat_house", { 19.3, 0, -42 }, "Boat house", "WifeMoveToHusband", "icons/money"),
  locals.walker("Wife", "wife", NPC { MAX_SPEED = 2.5, graph = "Shore" }, { position = shore:position "her place" }),
  locals.walker("Husband", "husband", Fisherman2 { MAX_SPEED = 2.5, boatWay = "Shore" }, {
    position = shore:position "his place",
    object "Creel" { active = false, position = locals.IN_HANDS, model "props/fishing/creel", locals.prop("Catch", "props/fishing/catch") },
  }),
  object "Boat" {
    position = sea:position "mooring", rotation = 180, Boat { MAX_SPEED = 4, boatWay = "Fishing ground" },
    model "props/fishing/red_boat", locals.prop("Creel", "props/fishing/creel", { 0, 0, 1.2 }), haul,
  },
  object "Yard" {
    model(Model {
      group { position = { 15.2, 0, JETTY_Z }, rotation = 270, waterside.jetty(7.8, 2) },
      use "props/furniture/picnic_table" { position = { 19.6, 0, -32.5 } },
      use "props/furniture/barrel" { position = { 19.5, 0, -36.4 } },
    }, { static = true }),
  },
}
