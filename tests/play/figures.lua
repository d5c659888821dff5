-- Both egg machines are opened to the end by taps, and what hatches changes the park.
-- options: --fps 20
local game = require "lib.game"

local NEXT = "DetailEpicAnimGroup/NextAnimBtn"
local machines = assets("EpicMachineData")[1].lstMachineData
local parkFigures = assets("EpicUpgradeData")[1].lstEpicData

local function fragments()
  local sum = 0
  for _, figure in ipairs(parkFigures) do
    sum = sum + (store.get("EpicFragments" .. figure.epicType) or 0)
  end
  for _, kind in ipairs { "REDUCE_COST", "INCREASE_PROFIT", "INCREASE_SPEED" } do
    sum = sum + (store.get("EpicFragmentsGAME_" .. kind .. "ROLLER_COASTER") or 0)
  end
  return sum
end

local function coasterPrice()
  reveal "Section 1 Collider"
  tap "Section 1 Collider"
  wait(0.5)
  local price = tonumber(find("UpgradeTicketPriceTxt").text:match(">([%d.]+)"))
  back()
  wait(0.5)
  return price
end

local function hatch(name, machine)
  local before, goldBefore, hatched = fragments(), gold(), 0
  tap(("Bg%sMachineEvent"):format(name))
  game.expect_no_faults()
  tap "BuyMachineBtn"
  game.expect_equal(gold(), goldBefore - machine.price, "the gold")
  while find("AnimMachine/Bg").visible do
    wait_until(function() return find(NEXT).visible and find(NEXT).interactable end, 30)
    hatched = hatched + tonumber(find("DetailEpicAnimGroup/FragmentPlus").text:match("%d+"))
    game.expect_no_faults()
    tap(NEXT)
  end
  assert(hatched >= machine.SpecialEpic, "the machine gave too little")
  game.expect_equal(fragments() - before, hatched, "the number of new fragments")
  back()
end

-- The park's own common figures are complete, so that every common egg holds the one that makes the coaster cheaper.
local save = { TotalGold = machines[1].price + machines[2].price, IsRated = 1, LevelTicketPriceROLLER_COASTER = 5 }
local common = {
  SERVICE_SUSHI = true, VISITOR_MOVE_FASTER = true,
  SECURITY_ACCESS_QUICKER = true, SECURITY_REDUCE_COST_CAR_PARK = true,
}
for _, figure in ipairs(parkFigures) do
  local key = "EpicFragments" .. figure.epicType
  for _, step in ipairs(common[figure.epicType] and figure.lstFragment or {}) do save[key] = (save[key] or 0) + step end
end
game.start(save)
wait(4)
local fullPrice = coasterPrice()
assert(not find("Pet Parent/Compy"), "the pet is there before it has hatched")

tap "EpicBtn"
game.expect_equal(find("ReduceCost/CurLevelTxt").text, "0", "the figure's level")
tap "GetFigureBtn"
hatch("Normal", machines[1])
hatch("Special", machines[2])
tap "BgNormalMachineEvent"
assert(not find("BuyMachineBtn").interactable, "a machine can be bought without gold")
back()
back()

assert(tonumber(find("ReduceCost/CurLevelTxt").text) > 0, "the figure has not risen")
tap "ReduceCost/Bg"
assert(find("DetailEpicGroup/Compy").visible, "the detail does not show the figure")
game.expect_no_faults()
tap "DetailEpicGroup/ClosePopupBtn"
back()

assert(coasterPrice() < fullPrice, "the figure's bonus has not lowered the price")
assert(find("Pet Parent/Compy").visible, "the pet has not moved in")
game.expect_no_faults()
