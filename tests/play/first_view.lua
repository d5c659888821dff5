-- The park's first view holds the coaster's lift, drop and loop, clear of the quest cards, the counters and the buttons
-- down the right (the screen's parts are named in scenes/interface/canvas.lua); and a tall ride's popup shows its top
-- below the quest cards.
local full_park = require "lib.full_park"
local game = require "lib.game"
local saves = require "lib.saves"

local CLEAR = { cards = 180, top = 256, bottom = 1120, buttons = { top = 276, bottom = 550, left = 620 } }

--- Whether a point of the screen lies clear of the interface.
local function is_clear(point)
  local beside = point.y > CLEAR.buttons.top and point.y < CLEAR.buttons.bottom and point.x > CLEAR.buttons.left
  return point.x > 0 and point.x < 720 and point.y > CLEAR.top and point.y < CLEAR.bottom and not beside
end

for _, level in ipairs { 1, 120 } do
  game.begin_play(saves.park { islands = 1, rides = 1, level = level })
  local seen = 0
  -- A whole ride, and the wait for the next.
  for _ = 1, 300 do
    wait(0.1)
    for _, car in ipairs(find_all("TrainCar")) do
      if car.position.y > 3 then
        seen = seen + 1
        local at = car.screen
        assert(is_clear(at), ("at level %d the train is at %.0f, %.0f"):format(level, at.x, at.y))
      end
    end
  end
  assert(seen > 0, "the train never left the ground")
  game.leave_park()
end

--- The highest of the visible objects that make up a ride.
local function top_of(object)
  local top = object
  for _, child in ipairs(object.children) do
    local highest = child.visible and top_of(child)
    if highest and highest.position.y > top.position.y then top = highest end
  end
  return top
end

game.begin_play(full_park())
for _, kind in ipairs { "WHEEL", "HILL_TRACK", "CINEMA" } do
  send("OpenPopupConstruction_", kind)
  wait(2.5)
  local top = top_of(find(kind))
  assert(top.screen.y > CLEAR.cards, ("the top of %s, %s, is behind the quest cards"):format(kind, tostring(top)))
  send("CloseAllPopup")
  wait(2)
end
