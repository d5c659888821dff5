-- The mascot that invites a rating, once the second attraction has been built.
local ground = require "scenes.park.lib.ground"
local layout = require "lib.layout"

local place = layout.places.ratingSign
-- No tree may stand between it and the camera.
ground.take(layout.area(place.south - 4, place.east - 2, place.south, place.west))

local wave = Clip {
  seconds = 2,
  swing("head", { 0, 14, 6 }),
  swing("tail", { 0, 18, 0 }, { times = 2 }),
  nod("armR", { -60, 0, 0 }, { times = 4 }),
  table.unpack(each(5, function(index) return pulse("star" .. index, 0.14, { times = 2, lag = index / 5 }) end)),
}

return object "Rating sign" {
  position = place.position, rotation = -105,
  RateModel {},
  BoxCollider { center = { 0, 2.8, 0 }, size = { 5, 5.6, 4 } },
  object "Group" { model "props/rating_sign", animate(wave) },
}
