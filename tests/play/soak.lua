-- The full park runs by itself under a rush of cars: it adds up, nobody is stuck, everything sells and nothing grows.
-- The long form gives the hours: playtest --fps 20 soak.lua 24
-- options: --fps 20
local crowd = require "lib.crowd"
local full_park = require "lib.full_park"
local game = require "lib.game"
local saves = require "lib.saves"

local HOURS = tonumber(arg[1])
--- The run is made of periods, and all but the first must keep to the first one's level.
local PERIODS, PERIOD = HOURS or 2, HOURS and 3600 or 240
local STUCK_AFTER, LOOK_EVERY = HOURS and 300 or 150, 5
--- Each kind of guest and car has a pool that keeps as many as were ever out at once, so the peaks creep up, ever more
--- slowly. One thing lost for each guest or ride would pass this within the hour.
local GROWTH, CHANCE = 1.25, 30

local rests, longestRest = {}, 0

local function expect_nobody_stuck()
  local before, is_full = rests, park().car_park_full
  rests = {}
  for _, guest in ipairs(find_all "Guest") do
    local at, rest = guest.position, before[guest]
    -- Those in a car may wait at the barrier for as long as the car park is full.
    if is_full and tostring(guest):find "^Car/" then rest = nil end
    rests[guest] = rest and rest.x == at.x and rest.z == at.z and rest or { x = at.x, z = at.z, since = now() }
    longestRest = math.max(longestRest, now() - rests[guest].since)
    if longestRest >= STUCK_AFTER then error(crowd.describe(guest)) end
  end
end

local function resident_kilobytes()
  collectgarbage()
  local status <close> = assert(io.open "/proc/self/status")
  return tonumber(status:read("a"):match "VmRSS:%s*(%d+)")
end

--- Gives the highest of each count.
local function play_a_period()
  local peaks = {}
  for second = 1, PERIOD do
    wait(1)
    game.expect_equal(table.concat(park_faults(), "\n"), "", "what does not add up")
    if second % LOOK_EVERY == 0 then
      expect_nobody_stuck()
      local present = counts()
      present.guests = #find_all "Guest"
      for what, count in pairs(present) do peaks[what] = math.max(peaks[what] or 0, count) end
    end
  end
  -- The sanitizers hold freed memory back, so it is left to the long form.
  peaks.kilobytes = HOURS and resident_kilobytes()
  return peaks
end

game.start(full_park())
wait(3)
crowd.rush()

local level
for period = 1, PERIODS do
  crowd.expect_sales(saves.kinds(), function()
    local peaks, line = play_a_period(), {}
    level = level or peaks
    for what, peak in pairs(peaks) do
      assert(peak <= level[what] * GROWTH + CHANCE, ("the %s have grown from %d to %d"):format(what, level[what], peak))
      table.insert(line, ("%s %d"):format(what, peak))
    end
    table.sort(line)
    print(("%d: %s"):format(period, table.concat(line, ", ")))
  end)
  game.expect_no_faults()
end
print(("Nobody stood still for more than %.0f seconds."):format(longestRest))

crowd.expect_everyone_to_leave()
game.expect_the_park_to_add_up()
assert(longest_path_wait() <= 2, ("a path took %.2f seconds"):format(longest_path_wait()))
