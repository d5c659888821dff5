-- The paddock before each ride, where its figures live. Each pet has a lane from east to west to itself; places count
-- from the paddock's middle.
local graph = require "lib.graph"
local planting = require "scenes.park.lib.planting"

local paddock = {}

-- Pets are children of their controller, so this brings them down to the size of a big guest.
local PET_SCALE = 0.52

-- From the street to the ride: { x, z of the east end, z of the west end }.
local LANES = { { -2.2, -0.4, 2.5 }, { 0, -2.5, 1.5 }, { 2.2, -0.3, 2.5 } }
local LAST = LANES[#LANES]
local NOOK = { LAST[1], 0, (LAST[2] + LAST[3]) / 2 }

-- { model, x, z, rotation }
local FURNITURE = {
  { "den", 2.4, -2.7, -95 }, { "trough", 0, 3.4, 90 }, { "ball", -1.1, 2.9 }, { "bowl", -0.6, -3.4 },
  { "bone", -1.1, -0.6, 20 }, { "straw", 0.9, -1.6, 40 }, { "turf", 0, 0 },
}
local PLANTS = {
  { "plants/flowers/red", 3.2, 3.6, 0, 0.7 }, { "plants/flowers/mixed", -3, 3.4, 0, 0.9 },
  { "plants/flowers/yellow", 0.8, -3.5, 0, 0.8 }, { "plants/flowers/tuft", -3.2, 0.6 },
  { "plants/flowers/tuft", 1.1, 2.2 },
}
local NEST = { -2.3, 0, -2.8 }

-- The rides with a favourite figure, which has the last lane's ground. `field` tells the controller of it.
local FAVOURITES = {
  ROLLER_COASTER = { class = RollerPetWay, field = "gorillaPos", on = "stump", height = 0.8, facing = -105 },
  RIVER_GAME = { class = WaterRollerPetWay, field = "crocodilePos", on = "pond", height = -0.15, facing = -165 },
  WATER_DINO = { class = WaterDinoPetWay, field = "graphTurtle", on = "pond" },
}

local function lane(name, x, east, west)
  local way = graph.new { middle = 0 }
  way:line {
    way:node("middle", { x + 0.2, 0, (east + west) / 2 }), way:node("east", { x - 0.1, 0, east }),
    way:node("west", { x - 0.1, 0, west }), "middle",
  }
  return way:object(name)
end

local function furniture(entry)
  return use("props/paddock/" .. entry[1]) { position = { entry[2], 0.02, entry[3] }, rotation = entry[4] }
end

--- A piece of the section's built scenery, which counts from the ride's middle.
function paddock.furniture(name, section)
  local favourite = FAVOURITES[section.constructionType]
  local shape = Model { each(FURNITURE, furniture), favourite ~= nil and furniture { favourite.on, NOOK[1], NOOK[3] } }
  return object(name) {
    position = { section.paddock.x - section.position[1], 0, section.paddock.z - section.position[3] },
    model(shape, { static = true }), planting.show(planting.of(PLANTS)),
    object "Nest" {
      position = NEST, rotation = -100, model("props/paddock/nest", { static = true }),
      object "Hatchling" {
        position = { 0.2, 0.2, 0 }, scale = 0.62,
        model "rides/egg_whirl/hatchling", animate("fairground/peek", { randomStart = true }),
      },
    },
  }
end

--- The controller listens from the start; only figures of attractions that stand are announced to it.
function paddock.pets(section)
  local favourite = FAVOURITES[section.constructionType]
  local names = each(favourite and #LANES - 1 or #LANES, function(index) return "Lane " .. index end)
  local fields = { constructionType = section.constructionType, graphs = names }
  local nook = false
  if favourite then
    fields[favourite.field] = "Nook"
    nook = favourite.facing and object "Nook" {
      position = { NOOK[1], favourite.height, NOOK[3] }, rotation = favourite.facing,
    }
      or lane("Nook", table.unpack(LAST))
  end
  return object "Paddock" {
    position = section.paddock.position,
    object "Pets" { scale = PET_SCALE, (favourite and favourite.class or PetWayControl)(fields) },
    each(names, function(name, index) return lane(name, table.unpack(LANES[index])) end),
    nook,
  }
end

return paddock
