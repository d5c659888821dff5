-- Cars and guests come and go: no path fails, nobody is left behind and no parking place is lost.
-- With a number of minutes as its second argument it plays that long: playtest --fps 30 visitors.lua slow 60
-- run: slow --fps 30
-- run: smooth --fps 60
local crowd = require "lib.crowd"
local game = require "lib.game"

local MINUTES = tonumber(arg[2]) or 15
local CAR_PARK = assets("CarParkContent")[1]
local PARKING_LEVEL, BOOTHS = 5, 6
local PLACES = CAR_PARK.defaultSlot + CAR_PARK.amountSlotUpgrade * PARKING_LEVEL

local function parked() return sent "CarIn" - sent "CarOut" end

game.start { CurrentParkSpacing = PARKING_LEVEL, CurrentAmountEntranceTicket = BOOTHS }
wait(3)

crowd.rush()
for _ = 1, MINUTES * 60 do
  wait(1)
  assert(parked() <= PLACES, "more cars are parked than there are places")
end
assert(sent "BuyTicket_ENTRANCE_TICKETS" > 20 * MINUTES, "the booths sell too few tickets")

crowd.expect_everyone_to_leave()
game.expect_equal(parked(), 0, "the count of parked cars in the empty park")

-- Every place can still be taken.
crowd.rush()
wait_until(function() return parked() == PLACES end, 3000)
game.expect_equal(table.concat(errors(), "\n"), "", "the error log")
