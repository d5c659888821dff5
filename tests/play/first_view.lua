-- The park's first view holds the coaster's lift, drop and loop, clear of the quest cards, the counters and the buttons
-- down the right (the screen's parts are named in scenes/interface/canvas.lua).
local game = require "lib.game"
local saves = require "lib.saves"

local CLEAR = { top = 256, bottom = 1120, buttons = { top = 276, bottom = 550, left = 620 } }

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
