-- What a section is before it is built: a clearing with something to see in it, and thickets all round.
-- Positions count from the middle of the section's ground.
local grazer = require "scenes.park.lib.grazer"
local layout = require "lib.layout"
local palette = require "lib.palette"
local planting = require "scenes.park.lib.planting"
local ride = require "prefabs.rides.lib.ride"
local terrain = require "scenes.park.lib.terrain"

local SPACING = 3.5
--- The thickets shrink away in squares of this size.
local CLUMP = 12
local CLEARING = { 8, 10 }

local MEADOW_FLOWERS = "flowers/mixed flowers/white flowers/yellow flowers/tuft"

local HABITATS = {
  grove = {
    floor = palette.meadow,
    mix = { tall = "palms/tall palms/medium palms/twin", low = "bushes/round bushes/pink", flat = MEADOW_FLOWERS },
    sights = { { "props/rocks/mossy", 1, 2 }, { "plants/palms/leaning", 2, -4 }, { "props/fossils/nest", -3, 0 } },
  },
  nesting = {
    floor = palette.sand,
    mix = {
      tall = "trees/blossom palms/medium trees/light ferns/tree", low = "ferns/cycad bushes/pink ferns/broad",
      flat = MEADOW_FLOWERS,
    },
    sights = {
      { "props/fossils/nest_bright", -3.5, 1, 0, 1.4 }, { "props/fossils/nest", -1, -5.5, 60, 1.2 },
      { "props/fossils/nest", -2, 6.5, 120, 1.1 }, { "props/fossils/egg", -5.5, -3 }, { "props/rocks/medium", 5, -5 },
    },
    animals = { { "crested", 2.5, 1.5, 235, "Idle" } },
  },
  glade = {
    floor = palette.meadow,
    mix = {
      tall = "ferns/tree ferns/tree trees/spreading trees/dark", low = "ferns/ground ferns/broad ferns/cycad",
      flat = "ferns/ground flowers/white flowers/toadstools",
    },
    sights = {
      { "plants/ferns/broad", -4, -6, 0, 1.4 }, { "props/rocks/log", -5, 3, 20 }, { "plants/ferns/cycad", 5, 6 },
    },
    animals = { { "sauropod", 1, 1, 205 } },
  },
  dig = {
    floor = palette.soil,
    mix = {
      tall = "palms/medium trees/spreading trees/round", low = "rocks/medium bushes/light bushes/round",
      flat = "flowers/tuft rocks/pebbles flowers/yellow",
    },
    sights = {
      { "props/fossils/ribcage", 0, 1, 200 }, { "props/dig/ropes", 0, 0 }, { "props/dig/tent", 5, -7.5, 250 },
      { "props/furniture/crate", -5.5, -6, 20 }, { "props/furniture/barrel", -4.2, -7.4 },
      { "props/fossils/ammonite", -3.4, 5 }, { "props/dig/spade", 3, 5.5 },
    },
  },
  boneyard = {
    floor = palette.edging,
    mix = {
      tall = "trees/dark palms/tall ferns/tree rocks/large", low = "rocks/medium ferns/cycad bushes/wide",
      flat = "flowers/tuft flowers/red fossils/bone",
    },
    sights = {
      { "props/fossils/skull", -3, 5.5, 230, 1.2 }, { "props/fossils/bones", -4, -4 },
      { "props/fossils/tusks", 5, 4, 70 },
      { "props/fossils/footprint", -5, 0, 200, 1.3 },
    },
    animals = { { "tyrant", 1, -1, 215, "Idle" } },
  },
  orchard = {
    floor = palette.meadow,
    mix = {
      tall = "trees/fruit trees/blossom trees/blossom_spreading trees/light", low = "bushes/white bushes/pink",
      flat = MEADOW_FLOWERS,
    },
    sights = { { "plants/flowers/red", -5, 0 }, { "plants/flowers/mixed", -3, -6 }, { "props/rocks/stump", 4, 6 } },
    animals = { { "horned", 1, -1, 210 }, { "horned", -3, 4.5, 160, "Idle", scale = 0.45 } },
  },
  marsh = {
    floor = palette.soil, pond = true,
    mix = {
      tall = "ferns/tree trees/dark trees/spreading", low = "ferns/horsetails ferns/broad flowers/reeds",
      flat = "flowers/reeds flowers/white flowers/tuft flowers/toadstools ferns/ground",
    },
    sights = {
      { "plants/flowers/lily", -3, 3, y = 0.06 }, { "plants/flowers/lily", -2, -4, 90, y = 0.06 },
      { "plants/flowers/reeds", -5.5, -3 }, { "plants/flowers/reeds", 2, 7 },
    },
    animals = { { "sailback", 2, 0, 195 } },
  },
  crags = {
    floor = palette.edging,
    mix = {
      tall = "trees/conifer trees/conifer_tall trees/conifer rocks/large",
      low = "rocks/medium rocks/mossy bushes/round",
      flat = "rocks/pebbles flowers/tuft flowers/white",
    },
    sights = { { "props/rocks/crag", 5, 4, 0, 1.3 }, { "props/rocks/crag", 5, -6, 140 } },
    animals = { { "armoured", -2.5, 0, 200 } },
  },
  dunes = {
    floor = palette.sand, pond = true,
    mix = {
      tall = "palms/leaning palms/tall palms/twin palms/short", low = "ferns/cycad bushes/light rocks/medium",
      flat = "flowers/tuft flowers/yellow fossils/ammonite",
    },
    sights = { { "props/rocks/large", 4, 6 }, { "plants/flowers/lily", -2, 4, y = 0.06 } },
    animals = { { "plated", 1, -2, 215 } },
  },
}

local function clearing(habitat, seed)
  local floor = Model { terrain.patch(CLEARING, seed, habitat.floor, 0.02) }
  local pond = with(terrain.blob({ CLEARING[1] - 1.5, CLEARING[2] - 1.5 }, seed), { position = { 0, 0.05, 0 } })
  return object "Clearing" {
    object "Bed" { model(floor, { static = true, shadow = false }) },
    habitat.pond ~= nil and ride.water(Model { lake(pond) }),
    planting.show(planting.of(habitat.sights)),
    each(habitat.animals or {}, grazer),
  }
end

local function thickets(habitat, ground, seed)
  local roll, mix = dice(seed), planting.mix(habitat.mix)
  local area = layout.area(-ground.depth / 2, -ground.width / 2, ground.depth / 2, ground.width / 2)
  local rows, columns = math.ceil(area.depth / CLUMP), math.ceil(area.width / CLUMP)
  local clumps = each(rows * columns, function() return {} end)
  local function beyondClearing(x, z)
    return (math.sqrt((x / CLEARING[1]) ^ 2 + (z / CLEARING[2]) ^ 2) - 1) * CLEARING[1]
  end
  planting.overGrid(area, SPACING, roll, function(x, z)
    local room = math.min(beyondClearing(x, z) + 0.6, x - area.south + 0.6)
    local row = math.min(rows - 1, (x - area.south) // CLUMP)
    local column = math.min(columns - 1, (z - area.east) // CLUMP)
    local clump = clumps[row * columns + column + 1]
    -- Trees would hide the clearing, or whatever lies behind the section.
    local headroom = beyondClearing(x + 3, z + 1.2) > 0 and beyondClearing(x + 6, z + 2.4) > -1
      and z < area.west - 3.5 and z > area.east + 1.5
    clump[#clump + 1] = planting.pick(mix, roll, x, z, room, headroom)
  end)
  return each(clumps, function(plants, index)
    local x, z = area.south + ((index - 1) // columns + 0.5) * CLUMP, area.east + ((index - 1) % columns + 0.5) * CLUMP
    return object("Thicket " .. index) { position = { x, 0, z }, planting.show(plants, { x, z }) }
  end)
end

--- The pieces of a section's wild scenery, and their names.
return function(name, section)
  local habitat = HABITATS[name]
  local pieces = thickets(habitat, section.ground, section.number)
  local names = each(#pieces, function(index) return "Thicket " .. index end)
  return { pieces, clearing(habitat, section.number) }, with(names, { "Clearing" })
end
