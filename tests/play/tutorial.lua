-- The first run and both later prompts, by a hasty player, a slow one, and one who taps everywhere.
-- run: unfinished
-- run: hasty
-- run: slow
-- run: wild
local game = require "lib.game"
local tutorial = require "lib.tutorial"

local player = arg[1]
store.set("IsTutoriaShowed", 0)
game.await_park()
game.expect_equal(store.get("LevelTicketPriceROLLER_COASTER"), nil, "the coaster's level at the start")

--- The hand rests nearer to the campaign that the guide asks for than to any other.
local function expect_the_hand_on_the_radio()
  local hand, nearest, least = tutorial.hand().screen, nil, math.huge
  for _, card in ipairs { "BgNewPagerBtn", "BgRadioBtn", "BgTvBtn", "BgSmartphoneBtn" } do
    local middle = find(card).screen
    local distance = math.abs(middle.x - hand.x) + math.abs(middle.y - hand.y)
    if distance < least then nearest, least = card, distance end
  end
  game.expect_equal(nearest, "BgRadioBtn", "the campaign under the hand")
end

if player == "unfinished" then
  -- Holding the upgrade button repeats, as it does after the tutorial, and the repeats count as taps.
  tutorial.follow(function() return tutorial.hand() and tutorial.hand().name == "HandTutorialStep5" end)
  wait(0.6)
  press("UpgradeTicketPriceBtn")
  wait(3)
  release()
  game.expect_equal(store.get("LevelTicketPriceROLLER_COASTER"), 9, "the coaster's level after one hold")
  game.expect_equal(tutorial.step(), 6, "the step after one hold")
  tutorial.follow(function() return tutorial.hand() and tutorial.hand().name == "HandTutorialMarketingOption2" end)
  expect_the_hand_on_the_radio()
  return
end

local function dawdle()
  game.expect_no_faults()
  if player == "slow" then wait(60) end
  if player ~= "wild" then return end
  for _ = 1, 12 do
    back()
    -- Everywhere but on the skip button.
    tap(math.random(0, 719), math.random(130, 1279))
  end
end

math.randomseed(3)
local seconds = tutorial.follow(tutorial.is_finished, dawdle)
assert(seconds < 240, "the first run took " .. seconds .. " s")
game.expect_equal(tutorial.step(), 12, "the last step")
game.expect_equal(store.get("LevelTicketPriceROLLER_COASTER"), 9, "the coaster's level")
game.expect_equal(store.get("CurrentParkSpacing"), 1, "the car park's level")
game.expect_equal(store.get("CurrentAmountEntranceTicket"), 2, "the number of booths")
assert(store.get("TimeStartMarketingCampaign"), "no campaign was started")
store.set("IsRated", 1)

wait_until(function() return tutorial.step() == 13 end, 900)
-- The praise for the new ride stops the clock, so it waits until the ride has popped up on the screen, which takes
-- up to 1.1 s after it is built.
tutorial.follow(function() return sent("BuildNewConstruction") == 1 or tutorial.step() == 14 end, dawdle)
local built = now()
wait_until(function() return tutorial.step() == 14 end, 10)
assert(now() - built >= 1.1, ("the praise began %.2f s after the build"):format(now() - built))
local ride = find("Section 2 Collider").screen
assert(ride.x > 0 and ride.x < 720 and ride.y > 256 and ride.y < 1050, "the new ride is off the screen")
tutorial.follow(function() return tutorial.step() == 14 and not tutorial.is_speaking() end, dawdle)
wait(5)
game.expect_equal(store.get("IsGameBuiledGROUND_FERRIS"), 1, "the second attraction")
game.expect_equal(sent("BuildNewConstruction"), 1, "the number of builds")


set_money(assets("IslandData")[1].lstIslandData[2].price)
tutorial.follow(function() return sent("OpenIslandManager") == 1 end, dawdle)
wait(60)
game.expect_equal(tutorial.step(), 15, "the last prompt")
game.expect_no_faults()
