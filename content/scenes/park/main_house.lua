-- The counting house, and the cashier who brings the takings home.
local footpaths = require "scenes.park.lib.footpaths"
local layout = require "lib.layout"
local locals = require "scenes.park.lib.locals"

local area = layout.places.mainHouse
local YARD_X, SIDE_Z = area.south + 0.6, area.east

local step = footpaths:node("main house step", { YARD_X, 0, area.z }, { single = true })
local pile = footpaths:node("main house pile", { YARD_X, 0, area.z - 2.5 }, { single = true })
footpaths:line { step, pile, { YARD_X, 0, SIDE_Z }, footpaths:street { area.north + 4, 0, SIDE_Z }, width = 2.2 }

local function bags(name, places, scale)
  return each(places, function(position, index)
    return object(("%s %d"):format(name, index)) {
      position = position, rotation = locals.FACING + index * 9 - 30, scale = scale, model "buildings/main_house/bag",
    }
  end)
end

local function names(objects) return each(objects, function(bag) return bag.name end) end

local PILE = { { 0, 0, 0 }, { 0.2, 0, 1.3 }, { -0.1, 0, 2.6 }, { -1.1, 0, 0.6 }, { -1.1, 0, 1.9 }, { -0.4, 0.9, 0.7 }, { -0.4, 0.9, 1.9 } }
local heaped = bags("Bag", PILE, 1.15)
local carried = bags("Carried bag", { { 0.35, 0.8, -0.55 }, { -0.35, 0.8, -0.55 }, { 0, 1.3, -0.7 } }, 0.6)

return object "Main house" {
  MainHouseController {
    beginNodeID = footpaths:id(step), endNodeID = footpaths:id(pile), cashier = "Cashier",
    moneyPacks = names(heaped), cashiermoneyPacks = names(carried), moneyEffectSpawnPos = "Pile",
  },
  object "House" {
    position = { area.x + 1.4, 0, area.z }, rotation = locals.FACING, model("buildings/main_house/house", { static = true }),
  },
  object "Pile" { position = { YARD_X + 0.4, 0, area.z + 2.4 }, heaped },
  locals.walker("Cashier", "cashier", Cashier { MAX_SPEED = 4 }, { position = footpaths:position(step), carried }),
}
