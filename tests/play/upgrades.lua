-- Buys every kind of upgrade by taps alone, and finds each in the save.
-- run: buy
-- run: return
local game = require "lib.game"

-- For each collider: its popup's close button, and each purchase's button, key and stored value afterwards.
local VISITS = {
  { collider = "Car park Collider", close = "ParkingInfoPopup/ClosePopup",
    { "UpgradeParkingSpaceBtn", "CurrentParkSpacing", 1 },
    { "UpgradeSecurityCamera", "IsUpgradeSecurityCamera", 1 },
    { "UpgradeSecurityGuard", "IsUpgradeSecurityGuard", 1 } },
  { collider = "Ticket Collider", close = "EntranceTicketInfoPopup/ClosePopup",
    { "TicketBuildingUI/UpgradeBtn", "LevelTicket0", 1 },
    { "BuildingBtn", "CurrentAmountEntranceTicket", 2 } },
  { collider = "Section 2 Collider", close = "ClosePopupGameInPark",
    { "UpgradeTicketPriceBtn", "LevelTicketPriceGROUND_FERRIS", 14, taps = 14 },
    { "IncreaseSeatingBtn", "LevelSeatGROUND_FERRIS", 1 },
    { "IncreaseQueueBtn", "AmoutQueueGROUND_FERRIS", 1 } },
  { collider = "Restroom Collider", close = "RestroomInfoPopup/ClosePopup",
    { "UpgradeRestroomBtn", "CurrentLevelRestroom", 2 },
    { "BuildToletBtn", "CurrentToilet", 2 } },
}

local function buy(visit)
  reveal(visit.collider)
  tap(visit.collider)
  wait(1)
  assert(find(visit.close).visible, visit.collider .. " opens no popup")
  for _, purchase in ipairs(visit) do
    for _ = 1, purchase.taps or 1 do tap(purchase[1]) end
  end
  game.expect_no_faults()
  tap(visit.close)
  wait(1)
end

if arg[1] == "buy" then
  game.load {
    TotalMoney = "1000000", IsGameBuiledGROUND_FERRIS = 1,
    IsTutoriaBuildNewGameShowed = 1, IsTutoriaBuildNewIslandShowed = 1,
  }
  wait(1)
  assert(tostring(find(tap "SettingBtn")):find "LoadingAnim", "a tap goes through the loading cover")
  wait(3)
  game.pass_offline_offer()
  assert(not find "ForTest", "the developer panel is in a player's game")
  for _, visit in ipairs(VISITS) do buy(visit) end
else
  for _, visit in ipairs(VISITS) do
    for _, purchase in ipairs(visit) do game.expect_equal(store.get(purchase[2]), purchase[3], purchase[2]) end
  end
end
