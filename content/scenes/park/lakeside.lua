-- Three little stories round the lake, each started by a tap: the fish store, the chicken seller and the keeper.
local graph = require "lib.graph"
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local locals = require "scenes.park.lib.locals"
local palette = require "lib.palette"
local planting = require "scenes.park.lib.planting"
local props = require "lib.props"
local shapes = require "lib.shapes"
local terrain = require "scenes.park.lib.terrain"
local waterside = require "lib.waterside"

local WALK, ROW = 3, 2.5
local DECK = 0.12

local function jetty(x, z, heading)
  return group { position = { x, 0.05, z }, rotation = heading, waterside.jetty(4.3, 1.8) }
end

local function yard(shapesOfYard)
  return object "Yard" { model(Model(shapesOfYard), { static = true }) }
end

--- From a shop's door to the end of its jetty.
local function errand(points)
  local way = graph.new()
  local line = table.move(points, 2, #points - 1, 2, { way:node("door", points[1]) })
  table.insert(line, way:node("pond", points[#points]))
  way:line(line)
  for i = 2, #points do
    ground.takeStretch({ points[i - 1][1], points[i - 1][3] }, { points[i][1], points[i][3] }, 2)
  end
  return way, { beginNode = way:id "door", fishPondNodeID = way:id "pond", fish = "Fish", effectTakeFish = "Reward" }
end

local function fishStore()
  local points = { { 4.4, 0, 56.5 }, { 2, 0, 59 }, { 0.6, 0, 66 }, { 0.6, DECK, 70 } }
  local way, fields = errand(points)
  return object "Fish store" {
    Store(with(fields, { fisherman = "Angler" })),
    FishStoreEvent { moneyTextPos = "Reward" },
    BubbleTextFishStore {},
    way:object("Way", FishermanPath {}),
    locals.hut("fish_store", { 7, 0, 57.5 }, "Fish store", "GoFishing"),
    locals.walker("Angler", "angler", Fisherman { MAX_SPEED = WALK }, {
      position = points[1], locals.prop("Fish", "props/fishing/fish", locals.IN_HANDS),
    }),
    yard {
      locals.trail { table.unpack(points, 1, 3) }, jetty(0.6, 66.3, 0),
      use "props/furniture/crate" { position = { 4, 0, 53.5 } },
    },
  }
end

local function henRun()
  local run = graph.new()
  local corners = each({ { -11, 53 }, { -7, 53.5 }, { -6.8, 58.5 }, { -11, 59 } }, function(point, index)
    return run:node("corner " .. index, { point[1], 0, point[2] })
  end)
  run:node("trough", { -9, 0, 56 })
  for index, corner in ipairs(corners) do run:line { "trough", corner, corners[index % #corners + 1] } end
  return {
    run:object("Run", ChickenPath {}),
    each(corners, function(corner, index)
      return object "Hen" {
        position = run:position(corner),
        model(index % 2 == 0 and "animals/brown_hen" or "animals/white_hen"),
        Animator { controller = "animals/hen", randomStart = true },
        Chicken { MAX_SPEED = 1.3 }, WalkerAnimation {},
        RandomGraphWalk { abstractMovingObject = ".", delayNextNode = 1.5 + index * 0.7 },
      }
    end),
  }
end

local function chickenFarm()
  local points = { { -7.4, 0, 46.5 }, { -7.6, 0, 50.4 }, { -4, 0, 51.2 }, { -4, 0, 66 }, { -4, DECK, 70 } }
  local way, fields = errand(points)
  return object "Chicken farm" {
    NewStore(with(fields, { chickenMan = "Seller", bubbleTextPos = "Seller/Bubble", symbolOfItem = "Sign" })),
    ChickenStoreSendEvent {},
    BubbleTextChickenman {},
    way:object("Way", ChickenManPath {}),
    locals.hut("chicken_shop", { -4.8, 0, 47.5 }, "Chicken farm", "GoFishing", "icons/gold"),
    locals.walker("Seller", "chicken_seller", ChickenMan { MAX_SPEED = WALK, bubblePos = "Bubble" }, {
      position = points[1], locals.prop("Fish", "props/fishing/fish", locals.IN_HANDS),
    }),
    henRun(),
    yard {
      locals.trail { points[3], points[4] }, locals.trail { points[1], points[2], points[3] }, jetty(-4, 66.3, 0),
      extrude {
        position = { 0, 0.02, 0 }, points = shapes.rectangle(6.6, 8.4, { -9, 56.2 }), round = 1, paint = palette.thatch,
      },
      props.fence {
        closed = true, color = palette.white, { -12.3, 52 }, { -5.7, 52 }, { -5.7, 60.4 }, { -12.3, 60.4 },
      },
      use "props/fossils/nest" { position = { -9, 0, 62 }, scale = 0.7 },
      group { position = { -9, 0, 56.2 }, terrain.patch({ 2.4, 3.2 }, 2, palette.sand, 0.03) },
      use "props/paddock/trough" { position = { -6.3, 0, 56.2 }, rotation = 90 },
      use "props/paddock/bowl" { position = { -9, 0, 59.7 }, scale = 0.8 },
      each({ { -11.4, 55 }, { -8.8, 53 }, { -10.4, 57.4 }, { -7.6, 58 } }, function(place, index)
        return use "props/paddock/straw" { position = { place[1], 0.04, place[2] }, rotation = index * 40 }
      end),
    },
  }
end

local function crocodileKeeper()
  local way = graph.new { ["home jetty"] = 2, ["far jetty"] = 5, trap = 8, ["feeding place"] = 9 }
  way:line {
    way:node("feeding place", { -2, 0, 95 }), { -1, DECK, 91 }, way:node("home jetty", { -1, DECK, 86.3 }),
    { -0.5, DECK, 80 }, way:node("far jetty", { -5.6, DECK, 77 }), way:node("trap", { -11.4, DECK, 77 }),
  }
  ground.take(layout.area(-13.5, 75, -9, 79))

  local function crocodile(position, heading)
    return object "Crocodile" {
      position = position, rotation = heading, model "animals/crocodile",
      animate("animals/basking", { randomStart = true }),
      BoxCollider { center = { 0, 0.5, 0 }, size = { 2.5, 2, 6.5 } },
      TriggerBubbleText { key = "bubble_crocodile", target = "." },
      ShakeAnim {}, EventTrigger { click = action(".", "ShakeAnimation") },
    }
  end

  return object "Crocodile keeper" {
    CrocodileArea {
      CrocodileMan = "Keeper", boat = "Boat", creelOfMan = "Keeper/Creel", fishOfMan = "Keeper/Catch",
      crealOfBoat = "Boat/Creel", fishOnBoat = "Boat/Catch", fishGroup = "Dinner", effectMoney = "Reward",
      keyOfCrocodileMan = "bubble_keeper", bubblePosCrocodileMan = "Keeper/Bubble", itemSymbol = "Sign",
    },
    BreakEggEvent { moneyTextPos = "Reward" },
    BubbleTextContent {},
    way:object "Way",
    locals.hut("keeper_hut", { 4, 0, 96 }, "Crocodile keeper", "ManGoToBoat", "icons/money"),
    locals.walker("Keeper", "keeper", Fisherman2 { MAX_SPEED = WALK, boatWay = "Way" }, {
      position = way:position "feeding place",
      locals.prop("Creel", "props/fishing/creel", locals.IN_HANDS),
      locals.prop("Catch", "props/fishing/catch", locals.IN_HANDS),
    }),
    object "Boat" {
      position = way:position "home jetty", rotation = 180, Boat { MAX_SPEED = ROW, boatWay = "Way" },
      model "props/fishing/green_boat",
      locals.prop("Creel", "props/fishing/creel", { 0, 0, 1.2 }),
      locals.prop("Catch", "props/fishing/catch", { 0, 0, 1.2 }),
    },
    crocodile({ -8, 0, 94 }, 80), crocodile({ -8.2, 0, 97.2 }, 105),
    locals.prop("Dinner", "props/fishing/fish", { -4.4, 0.25, 95.4 }),
    yard {
      jetty(-1, 92.3, 180), jetty(-12, 77, 90),
      group { position = { -12.6, 0, 78.4 }, scale = 1.6, waterside.creel(), waterside.catch() },
      extrude {
        position = { 0, 0.02, 0 }, points = shapes.rectangle(9, 6.6, { -7.7, 95.6 }), round = 2, paint = palette.soil,
      },
      group {
        position = { -8.6, 0, 95.6 },
        terrain.patch({ 3.7, 3.2 }, 5, palette.sand, 0.03), terrain.patch({ 3.1, 2.7 }, 5, palette.water, 0.04),
      },
      use "props/fossils/bone" { position = { -4.3, 0, 97.8 }, rotation = 40, scale = 0.7 },
      props.fence { closed = true, { -12.4, 92.2 }, { -3.3, 92.2 }, { -3.3, 99 }, { -12.4, 99 } },
    },
  }
end

--- A kitchen garden between the two trails.
local function vegetables()
  return each(3, function(row)
    local x = row * 1.1 - 3.6
    return {
      box { position = { x, 0, 56 }, size = { 0.9, 0.18, 6.4 }, taper = { 0.6, 0.96 }, paint = palette.soil },
      shapes.row(6, { x, 0.1, 53.4 }, { x, 0.1, 58.6 }, function(index)
        if row == 2 then return use "plants/flowers/tuft" {} end
        return props.rock(0.42, index, row == 1 and palette.leafLight or palette.orange)
      end),
    }
  end)
end

local shores = object "Lake shores" {
  model(Model { vegetables() }, { static = true }),
  planting.show(planting.of {
    { "plants/trees/fruit", 6.6, 65.4, 0, 0.9 }, { "plants/bushes/white", 4, 64.6 },
    { "plants/bushes/round", 9.2, 63.4 },
    { "plants/flowers/yellow", 3.6, 62 }, { "plants/ferns/cycad", 6.4, 52.4 }, { "plants/flowers/red", 3, 52.6 },
    { "plants/bushes/pink", 9.4, 53.4 }, { "plants/bushes/light", -11.6, 49 }, { "plants/flowers/mixed", -10.4, 46 },
    { "plants/flowers/reeds", -11.7, 92.9 }, { "plants/flowers/reeds", -11.7, 98.3 }, { "plants/ferns/broad", 1, 99.4 },
    { "plants/palms/short", 8.6, 97.4 }, { "plants/bushes/red", 7.6, 93.2 }, { "props/furniture/torch", 1.6, 93.2 },
  }),
}
ground.take(layout.area(-3, 52.6, 0.4, 59.4))

return { fishStore(), chickenFarm(), crocodileKeeper(), shores }
