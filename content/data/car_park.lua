-- The car park: from 4 places to 128, of which all beyond 24 are in the basement. A car brings two or three guests.
local curves = require "data.lib.curves"
local zoom = require "data.lib.zoom"

local LEVELS = 32
local CARS_A_MINUTE = { first = 5, gain = 0.6 }
local PRICE = { first = 50, growth = 3.2 }

return CarParkContent {
  baseIncome = 0.5,
  defaultSlot = 4,
  amountSlotUpgrade = 4,
  maxSpacingOnGround = 24,
  lstCarEntranceDataUpgrade = each(LEVELS, function(level)
    return math.floor(CARS_A_MINUTE.first + CARS_A_MINUTE.gain * (level - 1) + 0.5)
  end),
  lstPriceCarEntranceDataUpgrade = curves.prices(PRICE.first, PRICE.growth, LEVELS),
  securityCameraPrice = 400,
  guardCameraPrice = 3000,
  lstCameraZoomData = zoom "CAR_PARK",
}
