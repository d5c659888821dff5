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

if player == "unfinished" then
  tutorial.follow(function() return tutorial.step() == 8 end)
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
tutorial.follow(function() return tutorial.step() == 14 and not tutorial.is_speaking() end, dawdle)
wait(5)
game.expect_equal(store.get("IsGameBuiledGROUND_FERRIS"), 1, "the second attraction")
game.expect_equal(sent("BuildNewConstruction"), 1, "the number of builds")


set_money(assets("IslandData")[1].lstIslandData[2].price)
tutorial.follow(function() return sent("OpenIslandManager") == 1 end, dawdle)
wait(60)
game.expect_equal(tutorial.step(), 15, "the last prompt")
game.expect_no_faults()
