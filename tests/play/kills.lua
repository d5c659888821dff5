-- A crash never pays: what a purchase cost is kept with what it bought, and no absence is paid twice.
-- options: --fps 10
-- run: buy --now 2027-01-01T12:00:00+00:00
-- run: play --now 2027-01-01T12:01:00+00:00
-- run: accept --now 2027-01-01T12:12:00+00:00
-- run: focus --now 2027-01-01T12:13:00+00:00
local game = require "lib.game"

-- The levels cost 631, far more than the park earns while they are bought.
local STARTING_MONEY, LEVELS, LEAST_PRICE = 1000, 25, 300

local function stored_money() return tonumber(store.get("TotalMoney")) end

local function expect_exit_after(time, what)
  local exit = store.get("TimeExitApp")
  assert(exit and exit >= time, ("%s: the stored exit time is %s, not after %s"):format(what, exit, time))
end

local function offered_minutes(per_minute)
  wait_until(function() return find("Dialog").visible end, 5)
  wait(0.5)
  local before = money()
  game.expect_equal(tap "Dialog/NoBtn", "NoBtn", "what the tap hit")
  return (money() - before) / per_minute
end

local runs = {}

-- Levels are written at once, and their price, which is kept in memory, goes with them.
function runs.buy()
  game.begin_play { TotalMoney = tostring(STARTING_MONEY) }
  reveal "Section 1 Collider"
  tap "Section 1 Collider"
  wait(0.5)
  for _ = 1, LEVELS do tap "UpgradeTicketPriceBtn" end
  game.expect_equal(store.get("LevelTicketPriceROLLER_COASTER"), LEVELS, "the level")
  frames(2)
  kill()
end

-- Ten minutes of play and a kill: the next start pays for the minute after the kill, not for the time played.
function runs.play()
  game.expect_equal(store.get("LevelTicketPriceROLLER_COASTER"), LEVELS, "the level")
  assert(stored_money() < STARTING_MONEY - LEAST_PRICE, "the levels came back with their price: " .. stored_money())
  game.start()
  wait(600)
  kill()
end

function runs.accept()
  expect_exit_after("2027-01-01T12:10:30", "ten minutes of play, then a kill")
  game.load()
  wait(3.2) -- for the cover to lift
  game.expect_equal(tap "Dialog/YesBtn", "YesBtn", "what the tap hit")
  frames(2)
  kill()
end

-- A focus loss is an absence like a pause: it saves, and coming back opens one offer, however it is reported.
function runs.focus()
  expect_exit_after("2027-01-01T12:12:00", "an accepted offer, then a kill")
  game.begin_play()
  -- What the offer pays for a minute away.
  local per_minute = 0.4 * park().income
  local exit = store.get("TimeExitApp")
  wait(1)
  set_focused(false)
  assert(store.get("TimeExitApp") > exit, "losing the focus noted no exit time")
  wait(1)
  suspend(60)
  wait(0.5)
  assert(not find("Dialog").visible, "a resume without the focus made an offer")
  local offers = sent "OpenViewAdsPopup"
  set_focused(true)
  local minutes = offered_minutes(per_minute)
  game.expect_equal(sent "OpenViewAdsPopup", offers + 1, "the offers")
  assert(math.abs(minutes - 60) < 3, ("an hour away paid %.1f minutes"):format(minutes))
  game.expect_no_faults()
end

runs[arg[1]]()
