-- The whirl, the wheel, the balloons and the cinema carry guests through every model, also when it changes mid-ride.
-- options: --fps 30
local game = require "lib.game"

local KINDS = { "GROUND_FERRIS", "WHEEL", "BALLOON", "CINEMA" }
local save = { CurrentAmountEntranceTicket = 6, CurrentParkSpacing = 12 }
for _, kind in ipairs(KINDS) do save["IsGameBuiled" .. kind] = 1 end
game.start(save)

local function is_ridden(kind)
  local seat = find(kind .. "/Car 1/Seat")
  if not seat then return false end
  for _, guest in ipairs(find_all "Guest") do
    local a, b = guest.position, seat.position
    if math.abs(a.x - b.x) + math.abs(a.y - b.y) + math.abs(a.z - b.z) < 0.01 then return true end
  end
  return false
end

local function await_riders(kind)
  for _ = 1, 200 do
    if is_ridden(kind) then return end
    wait(1)
  end
  error("nobody rides " .. kind, 2)
end

for _, level in ipairs { 24, 99 } do
  for _, kind in ipairs(KINDS) do
    await_riders(kind)
    send(kind .. "_UPGRADE_TICKET_PRICE_SUCCESS", level)
  end
  wait(4)
end
for _, kind in ipairs(KINDS) do await_riders(kind) end

for _, guest in ipairs(find_all "Guest") do
  local function is_back() return not guest.visible or guest.position.x < 900 end
  wait_until(is_back, 3)
end
game.expect_no_faults()
