-- The mascot that invites a rating, once the second attraction has been built.
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"
local planting = require "scenes.park.lib.planting"

local place = layout.places.ratingSign
-- No tree may stand between it and the camera.
ground.take(layout.area(place.south - 4, place.east - 5, place.north, place.west))

local wave = Clip {
  seconds = 2,
  swing("head", { 0, 14, 6 }),
  swing("tail", { 0, 18, 0 }, { times = 2 }),
  nod("armR", { -60, 0, 0 }, { times = 4 }),
  table.unpack(each(5, function(index) return pulse("star" .. index, 0.14, { times = 2, lag = index / 5 }) end)),
}

local sign = object "Rating sign" {
  position = place.position, rotation = -105,
  RateModel {},
  BoxCollider { center = { 0, 2.8, 0 }, size = { 5, 5.6, 4 } },
  object "Group" { model "props/rating_sign", animate(wave) },
}

local lowPlants = planting.of(each({
  { "flowers/mixed", -3.4, -0.4 }, { "flowers/red", -2.4, -3 }, { "flowers/yellow", 0.4, -3.4 },
  { "bushes/pink", -4.2, -4.2 }, { "ferns/ground", -1.6, -5.8 }, { "bushes/white", 1, -5.8 },
}, function(plant, index)
  return { "plants/" .. plant[1], place.x + plant[2], place.z + plant[3], 70 * index, 1 }
end))

return { sign, object "Rating sign's plants" { planting.show(lowPlants) } }
