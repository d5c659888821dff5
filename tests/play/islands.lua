-- Buys each island in turn by taps, and checks each time what is reset and what survives. The game is killed straight
-- after the first purchase, and the next start finds all of it.
-- run: killed
-- run: onward
local game = require "lib.game"
local expect_equal = game.expect_equal

local islands = assets("IslandData")[1].lstIslandData
local GOLD = 77
local SURVIVORS = {
  EpicFragmentsSERVICE_SUSHI = 3, LevelQuestTicketPriceROLLER_COASTER = 30, QuestDataROLLER_COASTERLEVEL = 3,
  CurrentAmountEntranceTicketQuest = 2,
}
local RESET = {
  LevelTicketPriceROLLER_COASTER = 0, IsGameBuiledGROUND_FERRIS = 0, LevelTicket0 = 0, CurrentAmountEntranceTicket = 1,
}

local function buy(number)
  for key, fresh in pairs(RESET) do store.set(key, fresh + 1) end
  set_money(islands[number].price * 0.99)
  tap("OpenIslandBtn")
  expect_equal(#find("ContentListIsland").children, number + 1, "the number of rows")
  expect_equal(tap("OpenNewIslandBtn"), "OpenNewIslandBtn")
  assert(not find("NotificationBuildNewIsLand").enabled and store.get("CurrentAmountIsland") == number - 1)

  set_money(islands[number].price)
  assert(find("NotificationBuildNewIsLand").enabled)
  game.expect_no_faults()
  tap("OpenNewIslandBtn")
end

local function expect_fresh_park(number)
  expect_equal(store.get("CurrentAmountIsland"), number, "the number of islands")
  local seed = tonumber(store.get("TotalMoney"))
  assert(seed >= 500 and seed < 1000, "the money starts at " .. seed)
  for _, values in ipairs { SURVIVORS, RESET } do
    for key, value in pairs(values) do expect_equal(store.get(key), value, key) end
  end
end

--- The gate at the entrance names the island that it stands on.
local function expect_own_sign(number)
  local shown = {}
  for _, sign in ipairs(find("Entrance/welcome").children) do
    if sign.visible then shown[#shown + 1] = sign.name end
  end
  local expected = number == 1 and "welcome" or "welcome_" .. (islands[number].title:gsub("^island_", ""))
  expect_equal(table.concat(shown, " "), expected, "the gate's sign")
end

local function watch_arrival(number)
  game.await_park()
  wait(1)
  assert(find("new island ui").visible and not find("LoadingAnim").visible)
  assert(find("revenueTxt").text:find(islands[number].multiplier .. "%", 1, true))
  game.expect_no_faults()
  wait(3.2)
  assert(not find("new island ui").visible and not find("Dialog").visible)
  assert(find("Brachiosaurus").visible and not find("Petrified").visible)
  expect_equal(gold(), GOLD, "the gold")
  expect_equal(#find("ListQuestHome").children, 3, "the number of quest cards")
  expect_own_sign(number)
end

if arg[1] == "killed" then
  store.set("CurrentAmountIsland", 1)
  game.begin_play(SURVIVORS)
  expect_own_sign(1)
  set_gold(GOLD)
  buy(2)
  kill()
end

expect_fresh_park(2)
game.begin_play()
expect_own_sign(2)
for number = 3, #islands do
  buy(number)
  expect_fresh_park(number)
  watch_arrival(number)
end

set_money(1e30)
tap("OpenIslandBtn")
assert(find("YouAreHere").visible and not find("OpenNewIslandBtn").visible)
assert(not find("NotificationBuildNewIsLand").enabled)
game.expect_no_faults()
