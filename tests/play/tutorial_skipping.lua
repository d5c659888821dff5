-- Skipping works from every step of the first run, and keeps what was bought.
local game = require "lib.game"
local tutorial = require "lib.tutorial"

for step = 0, 12 do
  -- A return without network loads the park again, and an unfinished tutorial starts afresh.
  store.set("IsTutoriaShowed", 0)
  if step > 0 then game.leave_park() end
  game.await_park()
  wait(3.2)

  local before = tutorial.step()
  tutorial.follow(function() return tutorial.step() - before == step end)
  tap("SkipTutBtn")
  local purse = money()
  tap("DialogSkipTutorial/Ok")
  game.await_park()
  wait(4)
  assert(money() >= purse + 500 and time_scale() == 1)
  assert(not tutorial.is_speaking() and not find("SkipTutBtn").visible)
  game.expect_equal(store.get("CurrentParkSpacing"), step >= 8 and 1 or 0, "the car park's level after step " .. step)
  game.expect_equal(tap("SettingBtn"), "SettingBtn", "what a tap on the settings hit")
  game.expect_no_faults()
end
