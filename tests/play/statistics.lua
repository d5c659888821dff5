-- The statistics' incomes against the money that the park is credited over three minutes, with no booster, campaign
-- or offer running. The car park is paid its fee every second, so its line is exactly what it earns; the entrance and
-- the rides earn at most what their lines say, which is what their booths and seats can take.
local game = require "lib.game"

local MINUTES = 3
local UNITS = { k = 1e3, M = 1e6, B = 1e9 }

--- "<sprite=0>1.25k / MIN" is 1250.
local function amount(target)
  local text = find(target).text:gsub("<[^>]*>", "")
  local number, unit = text:match("^([%d,]+%.%d%d)(%a?)")
  assert(number, ("%s reads %q"):format(target, text))
  return tonumber((number:gsub(",", ""))) * (UNITS[unit] or 1)
end

game.begin_play { CurrentAmountIsland = 1, IsRated = 1 }
wait(60)

reveal("Ticket Collider")
tap("Ticket Collider")
wait(0.5)
local entranceTicket = amount("EntranceTicketInfoPopup/TicketPriceTxt")
send "CloseAllPopup"
wait(0.8)
tap("TotalMoneyBtn")
wait(0.5)
local lines = {
  rides = amount("AttractionEarningsTxt"),
  entrance = amount("EntranceFeeEarningsTxt"),
  parking = amount("ParkingSpaceEarningsTxt"),
}
send "CloseAllPopup"
wait(0.8)

local rides = attractions()
local function tickets()
  local sold = { entrance = sent("BuyTicket_ENTRANCE_TICKETS") }
  for kind in pairs(rides) do sold[kind] = sent("BuyTicket_" .. kind) end
  return sold
end
-- What is left of each ten seconds' money after the tickets is the car park's, but for the sushi stand, which pays
-- now and then what it has gathered: the median leaves that out.
local PERIOD, leftOver = 10, {}
local first = tickets()
for _ = 1, 60 * MINUTES / PERIOD do
  local before, sold = money(), tickets()
  wait(PERIOD)
  local now, paid = tickets(), money() - before
  paid = paid - (now.entrance - sold.entrance) * entranceTicket
  for kind, ride in pairs(rides) do paid = paid - (now[kind] - sold[kind]) * ride.ticket end
  leftOver[#leftOver + 1] = paid
end
table.sort(leftOver)
local last = tickets()

local credited = {
  entrance = (last.entrance - first.entrance) * entranceTicket / MINUTES,
  rides = 0,
  parking = leftOver[#leftOver // 2 + 1] * 60 / PERIOD,
}
for kind, ride in pairs(rides) do credited.rides = credited.rides + (last[kind] - first[kind]) * ride.ticket / MINUTES end

for source, line in pairs(lines) do
  print(("%s: %.2f a minute shown, %.2f credited"):format(source, line, credited[source]))
end
assert(math.abs(credited.parking - lines.parking) <= 0.01 * lines.parking,
  ("the car park is shown to earn %.2f a minute, and is paid %.2f"):format(lines.parking, credited.parking))
for _, source in ipairs { "entrance", "rides" } do
  assert(credited[source] > 0 and credited[source] <= lines[source] * 1.01,
    ("%s: %.2f a minute shown, %.2f credited"):format(source, lines[source], credited[source]))
end
game.expect_no_faults()
