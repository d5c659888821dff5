-- A player who does anything at all. Most taps go to controls that are in reach, the least used ones first, so that it
-- gets deep into every screen. Its dice are Lua's own, apart from the game's.
local tutorial = require "lib.tutorial"

local monkey = {}

local WIDTH, HEIGHT = 720, 1280
local REMEMBERED = 25
--- How seldom a control is chosen, if not as often as any other.
local RELUCTANCE = { SkipTutBtn = 5, OpenNewIslandBtn = 3 }

local uses, diary = {}, {}

local function chance(share) return math.random() < share end
local function any(list) return list[math.random(#list)] end
local function pixel() return math.random(0, WIDTH), math.random(0, HEIGHT) end

local function note(format, ...)
  table.insert(diary, ("%9.2f s  " .. format):format(now(), ...))
  if #diary > REMEMBERED then table.remove(diary, 1) end
end

local function key_of(control) return (control.parent and control.parent.name or "") .. "/" .. control.name end

--- Scrolls or pans to a control, where a player could.
local function approach(control)
  if tutorial.is_showing() or control.in_reach then return end
  if tostring(control):find "^Canvas/" or find("SettingBtn").in_reach then reveal(control) end
end

local function uses_of(control) return uses[key_of(control)] or 0 end

local function draw_control(all)
  for _ = 1, math.min(#all, 30) do
    local control = any(all)
    if chance(0.05) then approach(control) end
    if chance(1 / (RELUCTANCE[control.name] or 1)) and control.in_reach then return control end
  end
end

--- The less used of two.
local function choose_control()
  local all = controls()
  local first = draw_control(all)
  local second = first and draw_control(all)
  if first and first.in_reach and not (second and uses_of(second) < uses_of(first)) then return first end
  return second
end

--- The pixel of a control, or any pixel when none is found.
local function aim(verb)
  local control = choose_control()
  local x, y = pixel()
  if control then
    x, y = control.screen.x, control.screen.y
    uses[key_of(control)] = uses_of(control) + 1
  end
  note("%s %s at %.0f, %.0f", verb, control or "nothing", x, y)
  return x, y
end

local function go_back()
  note "back"
  back()
end

local function stay_away()
  local minutes = any { 0, 0.1, 2, 30, 600, 3000, -90 }
  note("away for %s minutes", minutes)
  suspend(minutes)
end

--- Seldom with yes, so that most runs go through the whole tutorial and its later prompts.
local function answer_about_skipping()
  local answer = chance(0.01) and "Ok" or "Cancel"
  wait(any { 0, 0, 1, 20 })
  note("answer %s about skipping", answer)
  tap("DialogSkipTutorial/" .. answer)
end

local MOVES = {
  { 560, function() tap(aim "tap") end },
  { 60, function()
    local x, y = aim "drum on"
    for _ = 1, any { 2, 2, 3, 8 } do tap(x, y) end
  end },
  { 30, function()
    press(aim "hold")
    wait(math.random() * 1.5)
    if chance(0.3) then any { go_back, stay_away }() end
    wait(math.random())
    release()
  end },
  { 80, function() note("tap %s", tap(pixel())) end },
  { 60, function()
    local x, y = pixel()
    if chance(0.5) then x, y = aim "drag from" else note("drag from %d, %d", x, y) end
    drag(x, y, math.random(-50, WIDTH + 50), math.random(-50, HEIGHT + 50), math.random() * 0.3)
  end },
  { 10, function() note "pinch" pinch(math.random(-500, 500)) end },
  { 15, function() note "scroll" hover(pixel()) scroll(math.random(-5, 5)) end },
  { 50, go_back },
  { 5, stay_away },
  { 20, function() note "rest" wait(math.random() * 4) end },
  { 3, function() note "long rest" wait(math.random(20, 90)) end },
  { 10, function()
    if tutorial.is_showing() or not tutorial.is_finished() then return end
    note "a change of fortune"
    set_money(math.min(money() * any { 0.001, 0.1, 2, 10, 100 } + 1000, 1e18))
    set_gold(gold() + any { 0, 10, 200 })
  end },
  -- A return without network loads the park again, behind a notice that only quits. A second one gets rid of that.
  { 2, function()
    if not tutorial.is_finished() and chance(0.8) then return end
    note "no network"
    set_online(false)
    stay_away()
    wait(math.random() * 2)
    go_back()
    stay_away()
    set_online(true)
    frames(math.random(12))
    if chance(0.5) then stay_away() end
  end },
}

local TOTAL = 0
for _, move in ipairs(MOVES) do TOTAL = TOTAL + move[1] end

--- Makes one input. The next often follows in the very next frame.
function monkey.act()
  if scene() ~= "Backup" then
    note("tap %s while loading", tap(pixel()))
    if chance(0.2) then stay_away() end
  elseif tutorial.is_showing() and find("DialogSkipTutorial/Ok").visible then
    answer_about_skipping()
  elseif tutorial.is_showing() and chance(0.3) then
    note("obey at step %d", tutorial.step())
    tutorial.obey()
  else
    local roll = math.random(TOTAL)
    for _, move in ipairs(MOVES) do
      roll = roll - move[1]
      if roll <= 0 then move[2]() break end
    end
  end
  if chance(0.4) then wait(math.random() * 0.4) end
end

--- The last things it did.
function monkey.diary() return table.concat(diary, "\n") end

function monkey.controls_used()
  local count = 0
  for _ in pairs(uses) do count = count + 1 end
  return count
end

return monkey
