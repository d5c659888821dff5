-- The park's first view holds the coaster's lift, drop and loop, clear of the quest cards, the counters and the buttons
-- down the right (the screen's parts are named in scenes/interface/canvas.lua); the sushi stand and its collect sign stand
-- clear of all that and of the boosters' buttons; and a tall ride's popup shows its top, over a whole ride, below the quest
-- cards and clear of the counters.
local full_park = require "lib.full_park"
local game = require "lib.game"
local saves = require "lib.saves"

-- The boosters' column holds all three of their buttons, as they stand when every offer is up.
local CLEAR = {
  cards = 180, top = 256, bottom = 1120,
  buttons = { top = 276, bottom = 550, left = 620 }, boosters = { top = 770, left = 582 },
  counters = { bottom = 256, left = 216, right = 534 },
}

--- Whether a point of the screen lies clear of the interface, and so does all within `margin` pixels of it.
local function is_clear(point, margin)
  margin = margin or 0
  for _, corner in ipairs { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } } do
    local x, y = point.x + corner[1] * margin, point.y + corner[2] * margin
    local beside = y > CLEAR.buttons.top and y < CLEAR.buttons.bottom and x > CLEAR.buttons.left
    local below = y > CLEAR.boosters.top and x > CLEAR.boosters.left
    if x <= 0 or x >= 720 or y <= CLEAR.top or y >= CLEAR.bottom or beside or below then return false end
  end
  return true
end

--- The collect sign's bubble over the stand, once it shows.
local function collect_sign(stand)
  for _, canvas in ipairs(find_all("Canvas")) do
    local at = canvas.position
    if canvas.name == "Bobbing" and math.abs(at.x - stand.x) < 0.5 and math.abs(at.z - stand.z) < 0.5 then
      for _, child in ipairs(canvas.children) do
        if child.name == "Bubble" then return child end
      end
    end
  end
end

-- Half the stand across, and half its sign, in pixels of the first view.
local STAND, SIGN = 70, 45
game.begin_play(saves.park { islands = 1, rides = 1, level = 1 })
wait_until(function() return find("NotificationInvestorBtn").interactable end, 200)
local offer = find("NotificationInvestorBtn").screen
assert(offer.x > CLEAR.boosters.left and offer.y > CLEAR.boosters.top, "the investor's button is outside the column")
local stand = find("Sushi stand")
wait_until(function() return collect_sign(stand.position) end, 120)
for _, part in ipairs { { stand, STAND }, { find("Sushi stand/Stand"), STAND }, { collect_sign(stand.position), SIGN } } do
  local at = part[1].screen
  assert(is_clear(at, part[2]), ("%s is at %.0f, %.0f"):format(tostring(part[1]), at.x, at.y))
end
game.leave_park()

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
for _, kind in ipairs { "WHEEL", "HILL_TRACK", "CINEMA", "UpDownGame" } do
  send("OpenPopupConstruction_", kind)
  wait(2.5)
  -- Over a whole ride, for the cars that climb higher than anything that stands, and the wheel's arms.
  local top = { y = math.huge }
  for _ = 1, 60 do
    local highest = top_of(find(kind))
    local at = highest.screen
    if at.y < top.y then top = { name = tostring(highest), x = at.x, y = at.y } end
    wait(0.25)
  end
  local counted = top.y < CLEAR.counters.bottom and (top.x < CLEAR.counters.left or top.x > CLEAR.counters.right)
  assert(top.y > CLEAR.cards and not counted,
         ("the top of %s, %s, is behind the cards or a counter at %.0f, %.0f"):format(kind, top.name, top.x, top.y))
  send("CloseAllPopup")
  wait(2)
end
