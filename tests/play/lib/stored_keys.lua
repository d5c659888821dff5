-- Every key of the save, with what it holds: "integer", "text" or "time".
local keys = {}

local function add(kind, names, ending)
  for name in names:gmatch "%S+" do keys[name .. (ending or "")] = kind end
end

add("text", "TotalMoney Language FpsSetting QuestShow")
add("time", "TimeExitApp TimeOpenApp TimeQuestDaily TimeStartMarketingCampaign")
add("integer", [[
  TotalGold IsSoundOn IsMusicOn FirstTimePlayRoller
  IsTutoriaShowed IsTutoriaBuildNewGameShowed IsTutoriaBuildNewIslandShowed IsSkipTut IsHandSkipTutAppear
  IsShowedNotificationBuildingSkipTut IsShowedNotificationCarParkSkipTut
  IsShowedNotificationTicketSkipTut IsShowedNotificationGameSkipTut
  CurrentParkSpacing CurrentParkSpacingQuest IsUpgradeSecurityCamera IsUpgradeSecurityGuard
  VisitorCAR_PARK VisitorQuestCAR_PARK CurrentAmountEntranceTicket CurrentAmountEntranceTicketQuest
  CurrentLevelRestroom CurrentToilet CurrentAmountIsland
  IsMarketingCampaignRunning IdMarketingCampaignRunning TimeRevenue AmountUserViewAds CurrentCameraMoveToShip
  AmountOpenPopupRate AmountSubmitRate AmountOpenModelRate IsRated IsActiveRateModel
  TimeOpenDay TimeUserPlayInDay TimeEventUserPlay AmountUserViewAdsInDay AmountTapBuildingFishing
  FragmentsOwedNORMAL FragmentsOwedSPECIAL FragmentsOwedCOLLECTOR
]])

for booth = 0, assets("ListTicketBuildingData")[1].maxLineTicketEntrance - 1 do
  add("integer", "LevelTicket LevelTicketQuest", booth)
end
for _, ride in ipairs(assets("ListGameInParkData")[1].lstGameInParkContentData) do
  add("integer", [[
    IsGameBuiled IsFirstBuildConstruction LevelTicketPrice LevelQuestTicketPrice LevelSeat LevelSeatQuest
    AmoutQueue LevelQueueQuest Visitor VisitorQuest
  ]], ride.constructionType)
  for _, figure in ipairs(ride.listEpicGameData) do
    add("integer", "EpicFragments", figure.epicType .. ride.constructionType)
  end
end
for _, figure in ipairs(assets("EpicUpgradeData")[1].lstEpicData) do
  add("integer", "EpicFragments", figure.epicType)
end
for _, quest in ipairs(assets("QuestData")[1].lstQuest) do
  add("integer", "QuestData", quest.constructionType .. quest.questType)
end
for _, quest in ipairs(assets("QuestDailyData")[1].lstQuest) do add("integer", "QuestDaily", quest.questType) end

return keys
