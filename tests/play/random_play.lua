-- Random input breaks nothing: after every round the player can still close everything, move the camera and buy.
-- The long form gives the number of inputs and a seed: playtest --fps 20 --seed 7 random_play.lua middle 10000 7
-- A file name after those has it take pictures on the way, the last one of a failure.
-- options: --fps 20
-- run: fresh
-- run: middle
-- run: full
local crowd = require "lib.crowd"
local full_park = require "lib.full_park"
local game = require "lib.game"
local monkey = require "lib.monkey"
local saves = require "lib.saves"
local tutorial = require "lib.tutorial"

local STAGE, INPUTS, SEED, PICTURE = arg[1], tonumber(arg[2]) or 250, tonumber(arg[3]) or 1, arg[4]
local ROUND = 250
local WAYS_OUT = { "Close", "NoBtn", "Cancel", "NextAnimBtn", "Later" }
local LEVEL = "LevelTicketPriceROLLER_COASTER"

local function way_out()
  for _, control in ipairs(controls()) do
    for _, name in ipairs(WAYS_OUT) do
      if control.name:find(name) and control.in_reach then return control end
    end
  end
end

local function is_all_closed()
  return scene() == "Backup" and not tutorial.is_showing() and find("SettingBtn").in_reach and not way_out()
end

local function close_everything()
  local deadline = now() + 300
  repeat
    assert(now() < deadline, "the player cannot get back to the park")
    if scene() == "Backup" then
      local exit = way_out()
      if tutorial.is_showing() then tutorial.obey() end
      if exit then tap(exit) else back() end
    end
    wait(0.3)
  until is_all_closed()
  game.expect_equal(time_scale(), 1, "the time scale")
end

local function moves_the_camera()
  local camera = find_all("CameraHandler")[1]
  for _, stroke in ipairs { { 300, 500, 420, 700 }, { 420, 700, 300, 500 } } do
    local before = camera.position
    drag(table.unpack(stroke))
    local after = camera.position
    if math.abs(after.x - before.x) + math.abs(after.z - before.z) > 1 then return true end
  end
end

local function buys_an_upgrade()
  local level, purse = math.min(store.get(LEVEL) or 0, full_park()[LEVEL] - 1), money()
  store.set(LEVEL, level)
  reveal "Section 1 Collider"
  tap "Section 1 Collider"
  wait(0.5)
  set_money(1e30)
  tap "UpgradeTicketPriceBtn"
  -- The money may have brought up a prompt, which counts on it.
  set_money(tutorial.is_showing() and 1e9 or purse)
  return store.get(LEVEL) == level + 1
end

--- A dialog or a prompt may come up by itself at any moment, so it takes a few tries to be sure.
local function expect_that_the_player(does, what)
  for _ = 1, 4 do
    close_everything()
    wait(2)
    if does() then return end
  end
  error("the player can no longer " .. what)
end

local function expect_the_park_to_work()
  local built = {}
  for place, kind in ipairs(saves.kinds()) do
    if place == 1 or store.get("IsGameBuiled" .. kind) == 1 then table.insert(built, kind) end
  end
  -- A prompt would stop the clock.
  if (store.get "CurrentAmountIsland" or 1) == 1 then return end
  crowd.expect_sales(built, function() wait(180) end)
  crowd.expect_everyone_to_leave()
  game.expect_the_park_to_add_up()
end

local function play()
  for input = 1, INPUTS do
    monkey.act()
    assert(gold() >= 0, "the gold is " .. gold())
    assert(money() >= 0 and money() < math.huge, "the money is " .. money())
    if input % 5 == 0 then game.expect_no_faults() end
    if input % 25 == 0 then game.expect_the_park_to_add_up() end
    if PICTURE and input % 100 == 0 then screenshot(PICTURE) end
    if input == INPUTS or input % ROUND == 0 and tutorial.is_finished() then
      expect_that_the_player(moves_the_camera, "move the camera")
      expect_that_the_player(buys_an_upgrade, "buy an upgrade")
    end
  end
  close_everything()
  if INPUTS >= ROUND then expect_the_park_to_work() end
  game.expect_no_faults()
end

math.randomseed(SEED)
if STAGE ~= "fresh" then game.load(STAGE == "full" and full_park() or saves.middle()) end
local passed, failure = xpcall(play, debug.traceback)
if PICTURE then screenshot(PICTURE) end
assert(passed, ("%s\nThe last inputs:\n%s"):format(failure, monkey.diary()))
print(("%d inputs in %.0f minutes, on %d controls, through %d steps of the tutorial, ending on island %d"):format(
  INPUTS, now() / 60, monkey.controls_used(), tutorial.step(), store.get "CurrentAmountIsland" or 1))
