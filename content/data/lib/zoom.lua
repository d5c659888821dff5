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

-- How far north of a ride's middle the camera aims, for each of its models. At WHOLE_QUEUE the queue lies just above
-- the sheet. A tall model gives up its queue to the sheet, so that its top stays clear of the quest cards. The drop,
-- moved to the left, shows its spire below the money counter too.
local WHOLE_QUEUE, TALL, SPIRE = -5.6, 8, 11
local AIM_NORTH = {
  ROLLER_COASTER = { WHOLE_QUEUE }, GROUND_FERRIS = { WHOLE_QUEUE }, RIVER_GAME = { WHOLE_QUEUE },
  WATER_DINO = { WHOLE_QUEUE }, BALLOON = { WHOLE_QUEUE }, HILL_TRACK = { WHOLE_QUEUE, TALL },
  WHEEL = { WHOLE_QUEUE, TALL }, CINEMA = { TALL }, UpDownGame = { SPIRE },
}
-- How far a ride is moved to the left of the screen's middle, so that a model that stands out to its right stays clear
-- of the buttons down the right.
local TO_THE_LEFT = { UpDownGame = 7 }
-- Up the screen is this far west for each step north.
local WEST_PER_NORTH = layout.CAMERA_OFFSET[3] / layout.CAMERA_OFFSET[1]

for kind, aims in pairs(AIM_NORTH) do
  TARGETS[kind] = each(aims, function(north, index)
    local left = TO_THE_LEFT[kind] or 0
    local aim = layout.sectionOf(kind).at(north + left * WEST_PER_NORTH, north * WEST_PER_NORTH - left)
    return layout.zoomTarget(aim, WIDEST, layout.MODEL_LEVELS[index] + 1)
  end)
end

return function(kind) return TARGETS[kind] or { framing(layout.sectionOf(kind).ground) } end
