-- Building turns a wild section into an attraction with its food stall, and riders stop to eat and to be photographed.
-- run: summer
-- run: snow
local game = require "lib.game"

local function opens_a_popup(target)
  local before = sent "OpenPopupConstruction_"
  reveal(target)
  tap(target)
  local opened = sent "OpenPopupConstruction_" > before
  wait(1)
  if opened then
    back()
    send "ClosePopupConstruction"
    wait(1)
  end
  return opened
end

local snow = arg[1] == "snow"
game.start { CurrentAmountIsland = snow and 2 or 1, CurrentParkSpacing = 4, CurrentAmountEntranceTicket = 4 }
wait(4)
game.expect_equal(find("Wilds/fir").visible, snow, "whether firs grow")
game.expect_equal(find("Wilds/twin").visible, not snow, "whether palms grow")
if snow then return end

local function expect_built(built)
  game.expect_equal(find("Section 2/Clearing").visible, not built, "whether the section is wild")
  game.expect_equal(find("Section 2/Kiosk").visible, built, "whether the kiosk stands")
  game.expect_equal(find("Food stall 2/Stall").visible, built, "whether the stall stands")
  game.expect_equal(opens_a_popup "Section 2 Collider", built, "whether the section takes a tap")
end

expect_built(false)
send("BuildNewConstruction", "GROUND_FERRIS")
wait(4)
expect_built(true)
assert(opens_a_popup "BuildManagerCollider", "the manager's lodge takes no tap")
assert(opens_a_popup "Restroom Collider", "the restroom takes no tap")

send("TimeSpawnCarChange", 3.0)
wait_until(function() return #find_all "Food" > 0 end, 900)
wait_until(function() return played "FartFX" > 0 end, 900)
wait_until(function() return find "TakePic" and find("TakePic").visible end, 900)
game.expect_equal(table.concat(errors(), "\n"), "", "the error log")
