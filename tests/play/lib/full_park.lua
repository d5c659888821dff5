-- The save of a player who owns every island and has bought all there is to buy in the park.
local function only(class) return assets(class)[1] end

return function()
  local entrance, restroom = only "ListTicketBuildingData", only "RestroomData"
  local save = {
    CurrentAmountIsland = #only("IslandData").lstIslandData,
    CurrentParkSpacing = #only("CarParkContent").lstCarEntranceDataUpgrade - 1,
    CurrentAmountEntranceTicket = #entrance.lstTicketBuilding,
    CurrentLevelRestroom = restroom.LevelMax - 1, CurrentToilet = restroom.MaxToilet,
    IsUpgradeSecurityCamera = 1, IsUpgradeSecurityGuard = 1, IsRated = 1,
  }
  for i, booth in ipairs(entrance.lstTicketBuilding) do save["LevelTicket" .. i - 1] = booth.MaxLevel - 1 end
  for _, ride in ipairs(assets "GameInParkData") do
    local kind, levels, upgrades = ride.constructionType, ride.multiplierData.lstLevelDevelopment, ride.LevelUpgradeData
    save["IsGameBuiled" .. kind] = 1
    save["LevelTicketPrice" .. kind] = levels[#levels] - 1
    save["LevelSeat" .. kind] = #upgrades.lstPriceUpgradeSeatsData
    save["AmoutQueue" .. kind] = #upgrades.lstPriceUpgradeQueue
  end
  return save
end
