-- The player's hands: every way in which the simulated player touches the game.
local tutorial = require "lib.tutorial"

local screens = {}

local GLANCE, BETWEEN_TAPS, AFTER_FIRST_BUILD = 0.5, 0.05, 2
local OFFERS = { "NotificationInvestorBtn", "NotificationCallShip", "NotificationFreeCheckinBtn" }
local CAMPAIGNS = { "BgNewPagerBtn", "BgRadioBtn", "BgTvBtn", "BgSmartphoneBtn" }
local NEXT_EGG = "DetailEpicAnimGroup/NextAnimBtn"

--- Searching the whole scene is slow, so what has been found is kept for as long as it lives.
local known = {}
local function part(path)
  if not (known[path] and known[path].name) then known[path] = assert(find(path), path) end
  return known[path]
end

local function below(object, name)
  if object.name == name then return object end
  for _, child in ipairs(object.children) do
    local found = below(child, name)
    if found then return found end
  end
end

--- The tutorial's two later prompts can come at any moment, and close whatever is open.
local function is_prompted() return part("DialogTutorial").visible end

--- Taps a button that can be used; false for any other.
local function push(button)
  if not (button.visible and button.interactable) or is_prompted() then return false end
  reveal(button)
  tap(button)
  wait(BETWEEN_TAPS)
  return true
end

-- Places -------------------------------------------------------------------------------------------------------------

--- The place whose popup is open, as `screens.visit` names it.
screens.place = nil

function screens.close()
  if screens.place then
    back()
    wait(GLANCE)
  end
  screens.place = nil
end

--- Opens a popup by a button of the display, or by a collider in the park.
function screens.visit(place)
  if screens.place == place then return end
  screens.close()
  if is_prompted() then return end
  reveal(part(place))
  tap(part(place))
  screens.place = place
  wait(GLANCE)
end

--- Opens `purchase.place` and taps `purchase.button`, which lies in the `purchase.row` of a `purchase.list` if one is
--- named. False when the button could not be used.
function screens.buy(purchase)
  screens.visit(purchase.place)
  if not purchase.list then return push(find(purchase.popup .. "/" .. purchase.button)) end
  return push(below(part(purchase.list).children[purchase.row], purchase.button))
end

-- Interruptions ------------------------------------------------------------------------------------------------------

--- Does as the guide says, and sends away the dialogs that come unasked.
function screens.answer_dialogs()
  if is_prompted() then
    local step = tutorial.step()
    if store.get("IsTutoriaBuildNewIslandShowed") == 1 then
      tutorial.follow(function() return part("IslandInfoPopup/PopupGroup").visible end)
      screens.place = "OpenIslandBtn"
    else
      tutorial.follow(function() return tutorial.step() > step and not tutorial.is_speaking() end)
      screens.place = nil
      wait(AFTER_FIRST_BUILD)
    end
  end
  if part("DialogRate/Dialog").visible then tap "DialogRate/ClosePopup" end
  if part("Dialog/NoBtn").visible then tap "Dialog/NoBtn" end
end

--- Gives the money that `action` has brought.
local function takings(action)
  local before = money()
  action()
  return math.max(money() - before, 0)
end

--- Accepts every offer that is out, and gives the money from them.
function screens.take_offers()
  local reward = 0
  for _, offer in ipairs(OFFERS) do
    if part(offer).interactable then
      screens.close()
      push(part(offer))
      wait(GLANCE)
      if find("Dialog/YesBtn").visible then reward = reward + takings(function() tap "Dialog/YesBtn" end) end
      wait(GLANCE)
    end
  end
  return reward
end

--- Claims the quest cards that are done, and gives the money from them.
function screens.claim_quests()
  for _, card in ipairs(part("ListQuestHome").children) do
    local button = below(card, "ClaimBtn")
    if button.interactable then
      screens.close()
      local reward = takings(function() tap(button) end)
      wait(2 * GLANCE)
      return reward
    end
  end
  return 0
end

--- Starts the best campaign that the money allows, if none runs.
function screens.advertise()
  local best = math.min(math.floor(money() / park().income), #CAMPAIGNS)
  if store.get("IsMarketingCampaignRunning") == 1 or best < 1 then return end
  screens.visit "MarketingBtn"
  push(part(CAMPAIGNS[best]))
  push(part "BuyCampaignBtn")
  screens.close()
end

--- Buys a machine, "Normal" or "Special", and sits through its eggs. `pass(seconds)` is called to wait.
function screens.hatch(machine, pass)
  screens.visit "EpicBtn"
  push(part "GetFigureBtn")
  tap(("Bg%sMachineEvent"):format(machine))
  wait(GLANCE)
  push(part "BuyMachineBtn")
  while part("AnimMachine/Bg").visible or part(NEXT_EGG).visible do
    if is_prompted() then return end
    if not push(part(NEXT_EGG)) then pass(GLANCE) end
  end
  back()
  back()
  screens.close()
end

return screens
