-- Where guests may stop after a ride: the food stalls, the restroom and the photo spot. Each has a little square
-- beside one of the two long streets.
local dinosaur = require "lib.dinosaur"
local foods = require "scenes.park.lib.foods"
local footpaths = require "scenes.park.lib.footpaths"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local palette = require "lib.palette"
local paving = require "scenes.park.lib.paving"
local person = require "lib.person"
local planting = require "scenes.park.lib.planting"

local FACING_SOUTH = 270
local PARASOLS = { "red", "green", "orange", "yellow", "red", "green" }
local cook = person.model { shirt = palette.white, trousers = palette.navy, hat = person.hats.cap(palette.red) }

--- 1 when the street lies to the west of a place, else -1.
local function streetSide(place)
  return place.z < layout.sections[1].position[3] and 1 or -1
end

--- Paves a place from its south edge to `north`, out to the street.
local function square(place, north)
  local toStreet = 1.5 * streetSide(place)
  local area = layout.area(-place.depth / 2, -place.width / 2 + math.min(0, toStreet), north,
                           place.width / 2 + math.max(0, toStreet))
  ground.take(layout.area(place.south, place.z + area.east, place.x + north, place.z + area.west))
  return object "Square" { paving.show(paving.area(area, 1.4)) }
end

--- A node on a place's square, joined to the street.
local function spot(name, place, x, z)
  local position = { place.x + x, 0, place.z + z }
  footpaths:line { footpaths:street(position), footpaths:node(name, position, { single = true }) }
  return name
end

--- The ids of three nodes side by side at `x`, which are walked up to from the south.
local function threePlaces(name, place, x, gap)
  local approach = spot(name, place, -2.2, 2.4 * streetSide(place))
  return each(3, function(index)
    local z = place.z + (index - 2) * gap
    local node = footpaths:node(name .. " " .. index, { place.x + x, 0, z }, { single = true })
    footpaths:line { approach, { place.x - 1.9, 0, z }, node }
    return footpaths:id(node)
  end)
end

local function stall(food, number)
  local place, kind = layout.foodStalls[number], layout.sections[number].constructionType
  local counter = threePlaces(food.name .. " stall", place, -0.8, 1.3)
  return object("Food stall " .. number) {
    position = place.position,
    (food.drink and PipeAppleConstruction or FoodConstruction) {
      extraConstructionData = ExtraConstructionData {
        constructionType = kind, percentage = 45, delaySecondToGetFood = 1.5, nameOfFoodPrefab = food.name,
        nodeIdDatas = counter,
      },
    },
    EventBuildNewConstruction {
      constructionType = kind,
      onBuildConstruction = { action("Picnic", "SetActive", false), action("Stall", "SetActive", true) },
    },
    square(place, place.depth / 2),
    object "Picnic" {
      planting.show(planting.of {
        { "props/furniture/picnic_table", 0, 0, 20 * number },
        { "props/parasols/" .. PARASOLS[number], 0, 0 }, { "props/furniture/bin", 2, 2.1 },
        { number % 2 == 0 and "props/furniture/balloons" or "plants/bushes/pink", 2, -2.1 },
      }),
    },
    object "Stall" {
      active = false, position = { 1.5, 0, 0 }, rotation = FACING_SOUTH, ScaleEffect {},
      object "Building" { model("buildings/stalls/" .. food.name, { static = true }) },
      object "Cook" { position = { 0.1, 0.2, 0.1 }, model(cook), animate "people/idle" },
    },
  }
end

local function restroom(place)
  local HUT = 2.3
  -- A wild tree to the south would hide those who wait.
  ground.take(layout.area(place.south - 8, place.east, place.south, place.west))
  return object "Restroom" {
    position = place.position,
    WcArea { slotList = threePlaces("restroom", place, HUT, 1.9), percentage = 35 },
    RestroomUpgrade {},
    square(place, place.depth / 2),
    object "Hut" { position = { HUT, 0, 0 }, rotation = FACING_SOUTH, model("buildings/restroom", { static = true }) },
    planting.show(planting.of {
      { "props/furniture/bin", -3.7, -2.2 }, { "plants/bushes/white", -5.6, -1 }, { "plants/flowers/bed", -8.4, 0.4 },
      { "plants/flowers/yellow", -5.6, 1.8 },
    }),
    object "Restroom Collider" {
      position = { HUT, 0, 0 },
      BoxCollider { center = { -1, 2.8, 0 }, size = { 6.5, 5.6, 6.4 } },
      EventShowConstructionInfoPopup { constructionType = "RESTROOM" },
    },
  }
end

local function photoSpot(place)
  local STAND = -0.4
  return object "Photo spot" {
    position = place.position,
    PhotoArea {
      nodePosition = footpaths:id(spot("photo spot", place, STAND, 0)), percentage = 30, delaySecondToGetFood = 3,
    },
    square(place, 1.5),
    object "Frame" {
      position = { STAND + 0.4, 0, 0 }, rotation = FACING_SOUTH, model("buildings/photo_spot", { static = true }),
    },
    object "Star guest" {
      position = { 4.5, 0, 1.6 }, rotation = 225, scale = 0.62, model "dinosaurs/tyrant", dinosaur.animator "tyrant",
    },
  }
end

return object "Stops" {
  AdditionalConstructionManager { abstractAdditionalConstructions = { "Restroom", "Photo spot" } },
  each(foods.menu, stall),
  restroom(layout.places.restroom),
  photoSpot(layout.places.photoSpot),
}
