-- Each booster is offered under its own condition, declined, offered again and accepted.
-- options: --fps 20
-- run: investor
-- run: ship
-- run: check_in
local game = require "lib.game"

local PATIENCE = 240

local function is_offered(button) return find(button).interactable end

local function await(button)
  wait_until(function() return is_offered(button) end, PATIENCE)
end

--- Taps `target`, which must open `panel`, and then the answer.
local function answer(target, panel, button)
  tap(target)
  wait(0.5)
  assert(find(panel).visible, panel .. " has not opened")
  game.expect_no_faults()
  tap(panel .. "/" .. button)
  assert(not find("Dialog").visible, "the dialog is still there")
end

local function decline_once(button, panel, kind)
  await(button)
  answer(button, panel, "NoBtn")
  wait(30)
  assert(not is_offered(button), "it has come back without a wait")
  assert((store.get("AmountUserViewAds" .. kind) or 0) == 0, "declining was counted")
  await(button)
end

local runs = {}

function runs.investor()
  game.start()
  assert(not find("Pearl shine").visible)
  decline_once("NotificationInvestorBtn", "InvestMoneyDialog", "INVESTOR")
  assert(find("Pearl shine").visible, "the clam is shut")
  reveal("Investor")
  local before = money()
  answer("Investor", "InvestMoneyDialog", "YesBtn")
  assert(money() > before + 100, "he has paid nothing")
  assert(not find("Pearl shine").visible, "the clam is still open")
  game.expect_equal(store.get("AmountUserViewAdsINVESTOR"), 1)
end

-- Four booths, and long queues that the few cars cannot fill.
function runs.ship()
  game.start { CurrentAmountEntranceTicket = 4, AmoutQueueROLLER_COASTER = 10, IsGameBuiledGROUND_FERRIS = 1 }
  decline_once("NotificationCallShip", "CallShipDialog", "CALL_SHIP")
  game.expect_equal(sent("CallShip"), 0)
  assert(not is_offered("NotificationFreeCheckinBtn"), "free check-in is offered though the lines are short")
  answer("NotificationCallShip", "CallShipDialog", "YesBtn")
  game.expect_equal(sent("CallShip"), 1)
  wait(6)
  local landing = find("posSwinDino").screen
  assert(math.abs(landing.x - 360) < 100 and math.abs(landing.y - 640) < 100, "the camera has not gone to the landing")
end

-- One slow booth, and a flood of cars.
function runs.check_in()
  game.start { CurrentAmountEntranceTicket = 1, CurrentParkSpacing = 20 }
  decline_once("NotificationFreeCheckinBtn", "FreecheckinDialog", "FREE_CHECKIN")
  answer("NotificationFreeCheckinBtn", "FreecheckinDialog", "YesBtn")
  local seconds, before = assets("AdsBoosterData")[1].timeFreeCheckIn, sent("BuyTicket_ENTRANCE_TICKETS")
  wait(1)
  assert(find("CountDownFreeCheckIn").screen.x > 0 and find("Free check-in 1/Sparkle").visible)
  wait(seconds)
  assert(find("CountDownFreeCheckIn").screen.x < 0 and not find("Free check-in 1/Sparkle").visible)

  local free = sent("BuyTicket_ENTRANCE_TICKETS") - before
  wait(seconds)
  local usual = sent("BuyTicket_ENTRANCE_TICKETS") - before - free
  assert(free > usual, ("%d guests came in while it was free, and %d afterwards"):format(free, usual))
end

runs[arg[1]]()
game.expect_no_faults()
