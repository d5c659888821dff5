-- The sushi stand, the tap scenes, the sea creature and the finds, each by a tap.
local game = require "lib.game"
game.start { CurrentAmountEntranceTicket = 4 }
wait(4)

local function visit(target)
  reveal(target)
  tap(target)
end

-- Each scene pays once, however often it is tapped, and can be played again when it is over.
for _, case in ipairs {
  { "Boat house", "IncreaseAdditionalMoney" }, { "Fish store", "IncreaseAdditionalMoney" },
  { "Chicken farm", "GoCatchChickenEvent" }, { "Crocodile keeper", "BreakEggEvent" },
} do
  local hut, message = case[1] .. "/Hut", case[2]
  local before = sent(message)
  for round = 1, 2 do
    visit(hut)
    wait(2)
    visit(hut)
    wait(60)
    game.expect_equal(sent(message) - before, round, "the rewards of " .. hut)
  end
end
assert(gold() >= 2 and store.get("AmountTapBuildingFishing") == 2)

wait_until(function() return find("CollectMoneyFx") and find("CollectMoneyFx").visible end, 80)
local rewards, before = played("get reward"), money()
visit("Sushi stand")
visit("Sushi stand")
game.expect_equal(played("get reward"), rewards + 1, "the collections")
assert(money() > before)

local finds = find_all("RandomItem")
game.expect_equal(#finds, 5, "the number of finds")
visit(finds[1])
game.expect_equal(#find_all("RandomItem"), 4, "the number of finds after a tap")
wait_until(function() return #find_all("RandomItem") == 5 end, 101)

-- A call during a landing is dropped, and the creature swims on afterwards.
send("CallShip", 6)
wait(4)
send("CallShip", 6)
wait(30)
game.expect_equal(played("Mosasaurus"), 1, "the roars")
visit("Sea creature")
game.expect_equal(played("Mosasaurus"), 2, "the roars after a tap")

-- The cashier's round.
wait_until(function() return find("Carried bag 1").visible end, 600)
wait_until(function() return not find("Carried bag 1").visible end, 120)
game.expect_no_faults()
