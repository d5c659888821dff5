-- The car park: from 8 places to 132, of which all beyond 24 are in the basement. A car brings two or three guests.
local curves = require "data.lib.curves"
local zoom = require "data.lib.zoom"

local LEVELS = 32
-- With the best campaign that is about 30 guests a minute, which is all that the longest queues can take.
local CARS_A_MINUTE = { first = 7.5, gain = 0.07 }
-- The first levels are cheap, so that the park is soon busy. The first island reaches about the tenth, and each later
-- one three or four more, for guests who stay longer with every attraction.
local PRICES = { { 1, 30 }, { 3, 150 }, { 10, 2e6 }, { 22, 3e12 }, { LEVELS, 5e19 } }

return CarParkContent {
  baseIncome = 0.5,
  defaultSlot = 8,
  amountSlotUpgrade = 4,
  maxSpacingOnGround = 24,
  lstCarEntranceDataUpgrade = each(LEVELS, function(level)
    return math.floor(CARS_A_MINUTE.first + CARS_A_MINUTE.gain * (level - 1) + 0.5)
  end),
  lstPriceCarEntranceDataUpgrade = curves.prices_through(PRICES),
  securityCameraPrice = 400,
  guardCameraPrice = 3000,
  lstCameraZoomData = zoom "CAR_PARK",
}
