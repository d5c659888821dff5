-- Where the camera looks while a construction's popup is open.
local layout = require "lib.layout"

-- The orthographic size at which one unit of a place's width fits the screen's, with a margin.
local SIZE_PER_WIDTH = 0.98
-- A popup only ever zooms in, so a target is reckoned for no wider a view than the one that the game starts with.
local WIDEST = 31

local function framing(ground, level)
  return layout.zoomTarget(ground.position, math.min(ground.width * SIZE_PER_WIDTH, WIDEST), level)
end

local carPark, entrance = layout.places.carPark, layout.places.entrance
local function northRow(width) return layout.area(carPark.x, carPark.east, carPark.north, carPark.east + width) end

local TARGETS = {
  -- The places open from the east, the northern row first.
  CAR_PARK = { framing(northRow(22)), framing(northRow(30), 2), framing(carPark, 4) },
  -- The booths stand in the northern half.
  ENTRANCE_TICKETS = { framing(layout.area(entrance.x, entrance.east, entrance.north, entrance.west)) },
}

return function(kind) return TARGETS[kind] or { framing(layout.sectionOf(kind).ground) } end
