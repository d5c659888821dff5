-- What changes as the car park grows: the places that are laid, the wilds that they replace, and the basement.
local dressing = require "scenes.park.lib.dressing"
local palette = require "lib.palette"
local roads = require "scenes.park.lib.roads"
local shapes = require "lib.shapes"

local put = dressing.put
local FLAT = { static = true, shadow = false }
--- The places under each group of wilds. A restart clears the groups at 7, 13 and 19 places, so with four more places
--- for each level, every group is gone before the first of its places opens.
local WILD_PLACES = { { 5, 12 }, { 13, 16 }, { 17, 24 } }

local TALL = {
  "plants/palms/short", "plants/ferns/tree", "plants/trees/blossom", "plants/palms/short", "plants/trees/fruit",
}
local LOW = {
  "plants/bushes/pink", "props/rocks/mossy", "plants/ferns/cycad", "plants/bushes/white", "props/fossils/skull",
}
local SMALL = {
  "plants/flowers/mixed", "plants/ferns/ground", "plants/flowers/yellow", "props/rocks/small", "props/fossils/bone",
}

local function bay(width)
  local half = width / 2
  return Model {
    roads.patch(-half - 0.35, -2.5, half + 0.35, 2.9, "kerb", palette.stone),
    roads.patch(-half, -2.7, half, 2.5, "asphalt", palette.asphalt),
    mirror { roads.patch(half - 0.08, -2.1, half, 2.5, "marking", palette.white) },
    extrude {
      position = { 0, roads.layers.marking, 0 }, points = shapes.star(0.6, 0.3),
      paint = palette.shade(palette.asphalt, 1.3),
    },
  }
end

--- Daisies, so flat that a place can be laid over them.
local function meadow(places)
  local roll = dice(3)
  return Model(each(places, function(place)
    return group {
      position = place.position,
      extrude { position = { 0, 0.015, 0 }, points = shapes.circle({ 1.9, 1.45 }, 8), paint = palette.meadow },
      each(4, function(daisy)
        return group {
          position = { daisy - 2.5, 0.025, (daisy % 2 - 0.5) * 1.4 + roll(-0.3, 0.3) }, rotation = roll(0, 72),
          extrude { points = shapes.star(0.55, 0.32, 6), paint = roll { palette.white, palette.white, palette.pink } },
          extrude { position = { 0, 0.006, 0 }, points = shapes.circle(0.2, 5), paint = palette.yellow },
        }
      end),
    }
  end))
end

local function wilds(places, span, number)
  local roll = dice(number)
  return object("Wilds " .. number) {
    each(span[2] - span[1] + 1, function(index)
      local place = span[1] + index - 1
      local x, _, z = table.unpack(places[place].position)
      local function grow(names, dx, dz, size)
        return put(names[place % #names + 1], x + dx + roll(-0.3, 0.3), z + dz, roll(0, 360), size * roll(0.9, 1.1))
      end
      local side = index % 2 == 0 and 1 or -1
      -- Nothing tall next to the last open place.
      return { side > 0 and grow(TALL, -0.8, 0, 0.85) or grow(LOW, 0.5, 0.2, 0.8), grow(SMALL, side * 1.3, 0.5, 1) }
    end),
  }
end

--- `places` have a position and a rotation and lie `pitch` apart; the basement's middle is at `basementZ`.
return function(places, pitch, basementZ)
  local surface, x = bay(pitch), roads.MIDDLE
  return object "Car park scenery" {
    CarParkModelManager {
      treeAndRocks = each(#WILD_PLACES, function(number) return "Wilds " .. number end),
      roofbasement = "Basement", basementRock = "Basement rock",
    },
    each(places, function(place, number)
      return object("Place " .. number) {
        position = place.position, rotation = place.rotation,
        CarParkingFenceSlot {},
        object "Surface" { model(surface, FLAT) },
        put("way_in/car_park/fence", 0, 2.65),
      }
    end),
    object "Meadow" { model(meadow(places), FLAT) },
    each(WILD_PLACES, function(span, number) return wilds(places, span, number) end),
    object "Basement rock" {
      put("props/rocks/crag", x + 0.5, basementZ - 1, 30),
      put("props/rocks/large", x - 3.2, basementZ + 1.6, 200),
      put("props/rocks/mossy", x + 3.2, basementZ + 1.5),
      put("props/fossils/ammonite", x - 4.5, basementZ - 1.8, dressing.SOUTH),
      put("plants/ferns/cycad", x + 3.8, basementZ - 2),
      put("plants/bushes/red", x - 0.2, basementZ + 3.2),
    },
    object "Basement" { put("way_in/basement", x, basementZ + 0.8) },
  }
end
