-- Cars and guests come and go: no path fails, nobody is left behind and no parking place is lost.
-- With a number of minutes as its second argument it plays that long: playtest --fps 30 visitors.lua slow 60
-- run: slow --fps 30
-- run: smooth --fps 60
local game = require "lib.game"

local MINUTES = tonumber(arg[2]) or 15
local PARKING_LEVEL, PLACES, BOOTHS = 6, 28, 6
--- Seconds between two cars: so few that the basement fills too, and so many that the park empties.
local RUSH, LULL = 1.0, 900.0

local function parked() return sent "CarIn" - sent "CarOut" end
local function is_empty() return #find_all "Guest" == 0 and #find_all "Car" == 0 end

game.start { CurrentParkSpacing = PARKING_LEVEL, CurrentAmountEntranceTicket = BOOTHS }
wait(3)

send("TimeSpawnCarChange", RUSH)
for _ = 1, MINUTES * 60 do
  wait(1)
  assert(parked() <= PLACES, "more cars are parked than there are places")
end
assert(sent "BuyTicket_ENTRANCE_TICKETS" > 20 * MINUTES, "the booths sell too few tickets")

send("TimeSpawnCarChange", LULL)
wait_until(is_empty, LULL - 10)
game.expect_equal(parked(), 0, "the count of parked cars in the empty park")

-- Every place can still be taken.
send("TimeSpawnCarChange", RUSH)
wait_until(function() return parked() == PLACES end, LULL + 600)
game.expect_equal(table.concat(errors(), "\n"), "", "the error log")
