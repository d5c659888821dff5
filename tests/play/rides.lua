-- Every attraction of the full park keeps selling tickets, and nothing that is bought during a ride loses a guest.
-- With a number of minutes as its second argument the full park plays that long: playtest --fps 30 rides.lua full 60
-- For "buying" that number is how many moments of each ride's cycle are tried.
-- options: --fps 30
-- run: full
-- run: buying
local full_park = require "lib.full_park"
local game = require "lib.game"

local EXTENT = tonumber(arg[2]) or 6
--- Seconds between two cars: a rush, and so many that the park empties.
local RUSH, LULL = 1.0, 900.0
--- Seconds from the end of one ride until the next is under way, at the most.
local TURNAROUND = 3
local FAR_AWAY = 900

local rides, top = assets "GameInParkData", full_park()

--- Gives the construction types of the attractions in the scene.
local function start(stored)
  game.start(stored)
  wait(3)
  send("TimeSpawnCarChange", RUSH)

  local kinds = {}
  for _, ride in ipairs(rides) do
    if find("Attractions/" .. ride.constructionType) then table.insert(kinds, ride.constructionType) end
  end
  assert(#kinds > 0, "the park has no attraction")
  return kinds
end

local function expect_sales(kinds, seconds)
  local before = {}
  for _, kind in ipairs(kinds) do before[kind] = sent("BuyTicket_" .. kind) end
  wait(seconds)
  for _, kind in ipairs(kinds) do assert(sent("BuyTicket_" .. kind) > before[kind], kind .. " sells no tickets") end
end

--- A guest who is stuck anywhere, or was left far away, never goes home; one who was destroyed leaves a car behind.
local function expect_everyone_to_leave()
  send("TimeSpawnCarChange", LULL)
  for _ = 1, LULL // 10 - 1 do
    if #find_all "Guest" + #find_all "Car" == 0 then break end
    wait(10)
  end
  for _, guest in ipairs(find_all "Guest") do
    local at = guest.position
    error(("a guest is %s at %.1f, %.1f, %.1f"):format(at.x > FAR_AWAY and "lost" or "stuck", at.x, at.y, at.z))
  end
  game.expect_equal(#find_all "Car", 0, "the number of cars left behind")
  assert(longest_path_wait() <= 1, ("a path took %.2f seconds"):format(longest_path_wait()))
  game.expect_equal(table.concat(errors(), "\n"), "", "the error log")
  print(("the longest wait for a path: %.2f s"):format(longest_path_wait()))
end

local function play_the_full_park(minutes)
  local kinds = start(top)
  local last = math.min(5, minutes / 2)
  wait((minutes - last) * 60)
  expect_sales(kinds, last * 60)
end

local function raise(key, request)
  local level = store.get(key)
  if level == top[key] then return end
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
    if store.get("LevelSeat" .. kind) == top["LevelSeat" .. kind] then store.set("LevelSeat" .. kind, 0) end
    send(kind .. "_UPGRADE_TICKET_PRICE_SUCCESS", 0)
    await_ride()
  end
end

local function buy_at_every_moment(moments)
  local stored = full_park()
  for _, ride in ipairs(rides) do
    for _, key in ipairs { "LevelTicketPrice", "LevelSeat", "AmoutQueue" } do
      stored[key .. ride.constructionType] = 0
    end
  end
  local kinds, shoppers = start(stored), {}
  for _, kind in ipairs(kinds) do shoppers[kind] = coroutine.create(shop) end
  local deadline = now() + moments * 240
  while next(shoppers) do
    for _, kind in ipairs(kinds) do
      if shoppers[kind] then
        assert(now() < deadline, kind .. " has stopped running")
        assert(coroutine.resume(shoppers[kind], kind, moments))
        if coroutine.status(shoppers[kind]) == "dead" then shoppers[kind] = nil end
      end
    end
    wait(0.1)
  end
  expect_sales(kinds, 90)
end

if arg[1] == "buying" then buy_at_every_moment(EXTENT) else play_the_full_park(EXTENT) end
expect_everyone_to_leave()
