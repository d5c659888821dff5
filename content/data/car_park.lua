-- The car park: from 8 places to 132, of which all beyond 24 are in the basement. A car brings two or three guests.
local curves = require "data.lib.curves"
local zoom = require "data.lib.zoom"

local LEVELS = 32
-- With the best campaign the last is about 30 guests a minute, which is all that the longest queues can take.
local CARS_A_MINUTE = { first = 7, last = 10 }
-- The first levels are cheap, so that the park is soon busy. The first island reaches about the tenth, and each later
-- one three more, for guests who stay longer with every attraction.
local PRICES = { { 1, 30 }, { 3, 150 }, { 9, 1e6 }, { 18, 2e12 }, { 26, 1e19 }, { LEVELS, 2e21 } }

return CarParkContent {
  baseIncome = 0.5,
  defaultSlot = 8,
  amountSlotUpgrade = 4,
  maxSpacingOnGround = 24,
  lstCarEntranceDataUpgrade = each(LEVELS, function(level)
    local progress = math.sqrt((level - 1) / (LEVELS - 1))
    return math.floor(CARS_A_MINUTE.first + (CARS_A_MINUTE.last - CARS_A_MINUTE.first) * progress + 0.5)
  end),
  lstPriceCarEntranceDataUpgrade = curves.prices_through(PRICES),
  securityCameraPrice = 400,
  guardCameraPrice = 3000,
  lstCameraZoomData = zoom "CAR_PARK",
}
