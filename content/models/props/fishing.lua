-- Boats, and what the fishing folk carry.
local palette = require "lib.palette"
local waterside = require "lib.waterside"

return {
  green_boat = Model { waterside.boat(palette.green) },
  red_boat = Model { waterside.boat(palette.red) },
  creel = Model { waterside.creel() },
  catch = Model { waterside.catch() },
  fish = Model { scale = 1.3, waterside.fish(palette.orange) },
}
