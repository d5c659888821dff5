-- Nothing that is bought during a ride stops an attraction or loses a guest.
-- The long form gives the number of moments in each ride's cycle: playtest --fps 30 rides.lua 30
-- options: --fps 30
local crowd = require "lib.crowd"
local full_park = require "lib.full_park"
local game = require "lib.game"
local saves = require "lib.saves"

local MOMENTS = tonumber(arg[1]) or 6
local TOP = full_park()
--- Seconds from the end of one ride until the next is under way, at the most.
local TURNAROUND = 3

local function raise(key, request)
  local level = store.get(key)
  if level == TOP[key] then return end
  send(request)
  store.set(key, level + 1)
end

--- One attraction's shopping, as a coroutine that is resumed a few times a second. The moments of its purchases move
--- through the cycle, counted from the end of a ride.
local function shop(kind, moments)
  local ring = find("Attractions/" .. kind .. "/Countdown/Ring")
  local function await(holds)
    while not holds() do coroutine.yield() end
  end
  local function await_ride()
    await(function() return ring.fill < 1 end)
    local began = now()
    await(function() return ring.fill == 1 end)
    return now() - began
  end

  local cycle = await_ride() + TURNAROUND
  for moment = 0, moments - 1 do
    local due = now() + cycle * moment / moments
    await(function() return now() >= due end)
    raise("AmoutQueue" .. kind, kind .. "_UPGRADE_QUEUE")
    raise("LevelSeat" .. kind, kind .. "_UPGRADE_SEATING")
    await_ride()

    due = now() + cycle * moment / moments
    await(function() return now() >= due end)
    -- Every attraction has a model at level 0. The new one starts over with the seats once all have been bought.
    if store.get("LevelSeat" .. kind) == TOP["LevelSeat" .. kind] then store.set("LevelSeat" .. kind, 0) end
    send(kind .. "_UPGRADE_TICKET_PRICE_SUCCESS", 0)
    await_ride()
  end
end

game.start(saves.park { level = 0, seats = 0, queue = 0 })
wait(3)
crowd.rush()

local kinds, shoppers = saves.kinds(), {}
for _, kind in ipairs(kinds) do shoppers[kind] = coroutine.create(shop) end
local deadline = now() + MOMENTS * 240
while next(shoppers) do
  for _, kind in ipairs(kinds) do
    if shoppers[kind] then
      assert(now() < deadline, kind .. " has stopped running")
      assert(coroutine.resume(shoppers[kind], kind, MOMENTS))
      if coroutine.status(shoppers[kind]) == "dead" then shoppers[kind] = nil end
    end
  end
  wait(0.1)
end

crowd.expect_sales(kinds, function() wait(90) end)
crowd.expect_everyone_to_leave()
assert(longest_path_wait() <= 1, ("a path took %.2f seconds"):format(longest_path_wait()))
game.expect_equal(table.concat(errors(), "\n"), "", "the error log")
