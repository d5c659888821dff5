-- The player's eyes and the stopwatch: samples the park, and keeps the figures of one island.
local Watch = {}
Watch.__index = Watch

--- The seconds over which an impression fades, and over which the income is compared with the screens.
local MEMORY, WINDOW = 60, 300
local BOOTH_LINE = assets("ListTicketBuildingData")[1].maxQueue
--- How full the booths' lines are when they hold the park back.
local LONG_LINES = 0.6
--- A ride lacks seats when it has left full so many times running, with no more seconds' pause than this. Otherwise it
--- lacks queue places when none is free for this share of the time.
local CRAMMED, NO_PAUSE, JAMMED = 2, 1.5, 0.5

local function number(condition) return condition and 1 or 0 end
local function fade(from, to, share) return from + (to - from) * share end

--- Starts watching a park that has just been loaded, or whose tutorial has just ended.
function Watch.new()
  return setmetatable({
    started = now(),
    last = { time = now(), park = park() },
    --- What the park has been like in the last minute or so, each as a share from 0 to 1.
    lately = { angry = 0, booth_lines = 0, car_park_full = 0, rides = {} },
    recent = { angry = 0, all = 0 },
    window = { start = now(), money = money(), shown = 0, guests = 0 },
    figures = {
      windows = {}, bought = {}, built = {},
      held_back = { parking = 0, booths = 0, seats = 0, queues = 0 },
      rides = 0, riders = 0, seats = 0, well_filled = 0,
      visits = 0, angry_at_entrance = 0, angry_in_park = 0,
      longest_wait = 0, longest_saving = 0,
    },
    could_buy = now(), did_buy = now(),
  }, Watch)
end

function Watch:minutes() return (now() - self.started) / 60 end

--- Money that came or went by the player's own doing, and so is not the park's income.
function Watch:book(amount) self.window.money = self.window.money + amount end

function Watch:note_purchase(what, price)
  local figures = self.figures
  self:book(-price)
  figures.bought[what] = (figures.bought[what] or 0) + 1
  figures.longest_saving = math.max(figures.longest_saving, now() - self.did_buy)
  self.did_buy = now()
end

function Watch:note_prices(purchases)
  local figures = self.figures
  figures.longest_wait = math.max(figures.longest_wait, now() - self.could_buy)
  for _, purchase in ipairs(purchases) do
    if purchase.price <= money() then self.could_buy = now() end
  end
end

--- For time spent on something other than waiting.
function Watch:note_busy() self.could_buy = now() end

--- Counts a ride when a second look finds as many on board, and so nobody getting off.
function Watch:count_trip(ride, seen)
  local trip, figures = seen.trip, self.figures
  if not trip or trip.riders ~= ride.riders or now() - trip.since > ride.seconds + ride.riders then
    seen.trip = { riders = ride.riders, seats = ride.seats, since = now() }
  elseif ride.riders > 0 and not trip.counted and now() - trip.since >= 1 then
    trip.counted = true
    figures.rides, figures.riders = figures.rides + 1, figures.riders + ride.riders
    figures.seats = figures.seats + trip.seats
    figures.well_filled = figures.well_filled + number(ride.riders * 2 > trip.seats)

    local is_full = ride.riders >= trip.seats
    seen.full = fade(seen.full, number(is_full), 1 / 3)
    seen.crammed = is_full and seen.pause <= NO_PAUSE and seen.crammed + 1 or 0
    seen.pause = 0
  end
end

--- Gives what the rides are short of.
function Watch:sample_rides(seconds, blend)
  local short_of = {}
  for kind, ride in pairs(attractions()) do
    local seen = self.lately.rides[kind] or { jammed = 0, idle = 0, full = 0.5, pause = 0, crammed = 0 }
    self.lately.rides[kind] = seen
    self.figures.built[kind] = self.figures.built[kind] or self:minutes()

    seen.jammed = fade(seen.jammed, number(ride.free_places == 0), blend)
    seen.idle = fade(seen.idle, number(ride.riders == 0), blend)
    seen.pause = seen.pause + seconds * number(ride.riders == 0)
    self:count_trip(ride, seen)
    if seen.crammed >= CRAMMED then
      short_of.seats = true
    elseif seen.jammed > JAMMED then
      short_of.queues = true
    end
  end
  return short_of
end

function Watch:sample_guests(state, blend)
  local figures, before, recent = self.figures, self.last.park, self.recent
  local visits, angry = state.happy - before.happy, 0
  for _, reason in ipairs { "angry_at_entrance", "angry_in_park" } do
    figures[reason] = figures[reason] + state[reason] - before[reason]
    angry = angry + state[reason] - before[reason]
  end
  figures.visits = figures.visits + visits + angry
  recent.angry, recent.all = recent.angry * (1 - blend) + angry, recent.all * (1 - blend) + visits + angry
  self.lately.angry = recent.angry / math.max(recent.all, 1)
  self.lately.car_park_full = fade(self.lately.car_park_full, number(state.car_park_full), blend)

  local lines, open = 0, booths()
  for _, booth in ipairs(open) do lines = lines + (1 - booth.free_places / BOOTH_LINE) / #open end
  self.lately.booth_lines = fade(self.lately.booth_lines, lines, blend)
end

function Watch:close_window()
  local window = self.window
  local seconds = now() - window.start
  table.insert(self.figures.windows, {
    minute = self:minutes(), minutes = seconds / 60, guests = window.guests / seconds,
    shown = window.shown / seconds, earned = (money() - window.money) * 60 / seconds,
  })
  self.window = { start = now(), money = money(), shown = 0, guests = 0 }
end

--- Call it about once a second.
function Watch:sample()
  local seconds, state = now() - self.last.time, park()
  local blend = 1 - math.exp(-seconds / MEMORY)
  local short_of = self:sample_rides(seconds, blend)
  self:sample_guests(state, blend)
  short_of.booths = self.lately.booth_lines > LONG_LINES
  short_of.parking = state.car_park_full and not (short_of.booths or short_of.seats or short_of.queues)
  for limit, held in pairs(self.figures.held_back) do
    self.figures.held_back[limit] = held + seconds * number(short_of[limit])
  end

  self.window.shown = self.window.shown + state.income * seconds
  self.window.guests = self.window.guests + state.guests * seconds
  if now() - self.window.start >= WINDOW then self:close_window() end
  self.last = { time = now(), park = state }
end

--- The figures so far, with the state that the park has reached.
function Watch:summary()
  local figures = self.figures
  figures.minutes, figures.levels = self:minutes(), {}
  figures.parking_level, figures.booths = park().car_park_level + 1, #booths()
  for kind, ride in pairs(attractions()) do figures.levels[kind] = ride.level + 1 end
  return figures
end

return Watch
