-- The park starts, runs and shows its screens whatever the stored keys hold, and a bad key costs no other its value.
-- The short form spoils all keys at once. The long form spoils each in turn: playtest --fps 10 bad_values.lua each
-- options: --fps 10
local game = require "lib.game"
local saves = require "lib.saves"
local stored_keys = require "lib.stored_keys"

local IS_LONG = arg[1] == "each"
--- The wrong type, a negative value and huge ones.
local BAD = {
  integer = { "many", -2147483648, 2147483647 },
  text = { 7, "-1e300", "1.7e308", "1e999" },
  time = { 7, "0001-01-01T00:00:00+14:00", "9999-12-31T23:59:59-12:00", "-99999999999-01-01" },
}
local SCREEN_BUTTONS = {
  "TotalMoneyBtn", "TotalGemBtn", "EpicBtn", "MarketingBtn", "QuestBtn", "BuildNewGameBtn", "SettingBtn",
  "OpenIslandBtn",
}
local COLLIDERS = { "Section 1 Collider", "Car park Collider", "Ticket Collider", "Restroom Collider" }
local WITNESS = "Witness"

local function look(at)
  reveal(at)
  tap(at)
  frames(2)
  send "CloseAllPopup"
  back()
end

local good, errorsSeen = nil, 0

--- Loads the park again, through the loading scene, from the good save with these changes.
local function play_with(changes, seconds)
  game.leave_park()
  for key in pairs(stored_keys) do store.set(key, good[key] or (stored_keys[key] == "integer" and 0 or "")) end
  for key, value in pairs(changes) do store.set(key, value) end
  game.await_park()
  wait(3.2)
  tap "Dialog/NoBtn"
  for _, at in ipairs(SCREEN_BUTTONS) do look(at) end
  for _, at in ipairs(COLLIDERS) do look(at) end
  send "GoFishingEvent"
  wait(seconds)

  assert(money() >= 0 and money() < math.huge, "the money is " .. money())
  assert(gold() >= 0, "the gold is " .. gold())
  assert(store.get(WITNESS), "the save was wiped")
  game.expect_the_park_to_add_up()
  local log = errors()
  for line = errorsSeen + 1, #log do assert(log[line]:find "^The stored", log[line]) end
  errorsSeen = #log
end

local keys = {}
for key in pairs(stored_keys) do table.insert(keys, key) end
table.sort(keys)

local save = saves.middle()
save[WITNESS], save.IsMarketingCampaignRunning, save.TimeStartMarketingCampaign = 1, 1, "2027-01-01T12:00:00+00:00"
game.start(save)
wait(5)
suspend(0)
good = store.all()
for key in pairs(good) do assert(stored_keys[key] or key == WITNESS, key .. " is missing from lib/stored_keys.lua") end

if IS_LONG then
  local starts = 0
  for _, key in ipairs(keys) do
    for _, value in ipairs(BAD[stored_keys[key]]) do
      local passed, failure = pcall(play_with, { [key] = value }, 0)
      assert(passed, ("with %s = %s: %s"):format(key, value, failure))
      starts = starts + 1
    end
  end
  print(("%d keys, %d starts"):format(#keys, starts))
else
  for turn = 1, #BAD.text do
    local changes = {}
    for key, kind in pairs(stored_keys) do changes[key] = BAD[kind][turn] end
    play_with(changes, 20)
  end
end
