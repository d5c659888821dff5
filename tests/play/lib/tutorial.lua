-- Plays the tutorial as a player who taps only where the hand points, and through the guide's dialogs.
local tutorial = {}

--- The hand that is shown, if one is.
function tutorial.hand()
  for _, hand in ipairs(find_all("AnimationHand")) do
    if hand.enabled then return hand end
  end
end

function tutorial.is_speaking()
  return find("DialogTutorial").visible and not find("LoadingAnim").visible
end

--- The first run or one of the later prompts is under way.
function tutorial.is_showing()
  local layer = find "TutorialCanvas/TutorialEventBg"
  return layer ~= nil and layer.visible
end

function tutorial.step()
  return sent("NextStepTutorial")
end

--- One tap, if the tutorial is waiting for one.
function tutorial.obey()
  local hand = tutorial.hand()
  if tutorial.is_speaking() then
    tap(360, 640)
  elseif hand then
    local aim = find(hand.parent.name .. "/Aim").screen
    tap(aim.x, aim.y)
  end
end

--- Obeys until `is_done()`, at about five taps a second. `on_prompt` is called once for each line or hand that waits
--- for a tap. Gives the seconds it took.
function tutorial.follow(is_done, on_prompt)
  local LIMIT, PAUSE = 600, 0.17
  local seconds, last = 0, nil
  while not is_done() do
    local hand = tutorial.hand()
    local prompt = tutorial.is_speaking() and "dialog " .. tutorial.step() or hand and hand.name .. tutorial.step()
    if prompt and prompt ~= last and on_prompt then on_prompt(prompt) end
    last = prompt or last
    if is_done() then break end
    tutorial.obey()
    assert(money() >= 0, "the money is below zero")
    wait(PAUSE)
    seconds = seconds + PAUSE + 2 / 60
    assert(seconds < LIMIT, "the tutorial is stuck at step " .. tutorial.step())
  end
  return seconds
end

function tutorial.is_finished()
  return store.get("IsTutoriaShowed") == 1
end

return tutorial
