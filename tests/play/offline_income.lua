-- What an absence pays, whether the game was in the background or closed.
-- run: returns
-- run: restart --now 2027-01-02T02:00:00+00:00
-- run: unanswered --now 2027-01-02T04:00:00+00:00
-- run: answered_later --now 2027-01-02T05:00:00+00:00
-- run: past_the_allowance --now 2027-01-09T00:00:00+00:00
-- run: clock_set_back --now 2027-01-08T00:00:00+00:00
local game = require "lib.game"

local ALLOWANCE = 300

-- The coaster earns so much that the cars, which come and go, hardly change the income.
game.load { LevelTicketPriceROLLER_COASTER = 49 }
wait(4)

local function paid_by(act, ...)
  local before = money()
  act(...)
  return money() - before
end

local function answer(button)
  wait(0.5)
  assert(find("Dialog").visible, "nothing is on offer")
  game.expect_no_faults()
  local paid = paid_by(tap, "Dialog/" .. button)
  assert(not find("Dialog").visible, "the dialog is still there")
  return paid
end

if arg[1] == "unanswered" then return end
local at_start = answer "NoBtn"

if arg[1] == "returns" then
  -- The money still falls from the collected offer when a popup opens, and falls behind it.
  send("OpenPopupConstruction_", "ROLLER_COASTER")
  wait(0.3)
  local shower, popup = find("Money collect fx").painted, find("ClosePopupGameInPark").painted
  assert(shower and popup, "the shower or the popup is not on the screen")
  assert(shower < popup, "the money falls over the popup")
  send("CloseAllPopup")
  wait(1)
end

local per_minute = paid_by(suspend, 1)
assert(per_minute > 0 and not find("Dialog").visible, "a short absence is not paid silently")

local function expect_minutes(paid, minutes, what)
  local measured = paid / per_minute
  local is_near = math.abs(measured - minutes) < 1 + minutes / 50
  assert(is_near, ("%s paid %.1f minutes, not %d"):format(what, measured, minutes))
end

local runs = {}

function runs.returns()
  expect_minutes(at_start, 0, "the first start")
  expect_minutes(paid_by(suspend, 2), 2, "two minutes")
  game.expect_equal(paid_by(suspend, 60), 0, "what a long absence pays unasked")
  expect_minutes(answer "YesBtn", 120, "an hour, doubled,")
  game.expect_equal(store.get("AmountUserViewAdsREWARD_OFFLINE"), 1)
  suspend(777)
  expect_minutes(answer "NoBtn", ALLOWANCE, "an absence past the allowance")
  game.expect_equal(paid_by(suspend, -120), 0, "what setting the clock back pays")
  assert(not find("Dialog").visible)
  -- The clock now stands at midnight.
end

function runs.restart() expect_minutes(at_start, 120, "two hours") end

-- The two hours of the offer that was left unanswered are still there.
function runs.answered_later() expect_minutes(at_start, 180, "three hours") end

function runs.past_the_allowance()
  expect_minutes(at_start, ALLOWANCE, "a week")
  -- After a few offers the plain panel takes over, and accepting it doubles too.
  for _ = 1, 4 do
    suspend(10)
    answer "NoBtn"
    wait(1)
  end
  suspend(10)
  assert(find("OfflineWithoutAdsDialog").visible)
  expect_minutes(answer "YesBtn", 20, "the plain panel")
end

function runs.clock_set_back() expect_minutes(at_start, 0, "a day backwards") end

runs[arg[1]]()
