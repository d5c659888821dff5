-- Where the camera looks while a construction's popup is open.
local layout = require "lib.layout"

local PLACES = { CAR_PARK = layout.places.carPark, ENTRANCE_TICKETS = layout.places.entrance }

-- The orthographic size at which one unit of a place's width fits the screen's, with a margin.
local SIZE_PER_WIDTH = 0.98

return function(kind)
  local ground = PLACES[kind] or layout.sectionOf(kind).ground
  return { layout.zoomTarget(ground.position, ground.width * SIZE_PER_WIDTH) }
end
