/*
 * Gives the state tests a small, fixed set of game data and the managers that hold it, as two
 * pieces of Lua text. `StateTest::WithManagers` writes them into one module, with the test's
 * `dataChanges` between them. The first piece ends without a `return`, so its locals, such as
 * `wheel`, `data` and `island`, are still in scope for those changes. Tests rely on the numbers:
 * an attraction's first upgrades cost 10, 20 and 40 because `costBase` is 10 and `rate` is 2, and
 * its seats go 4, 8, 12. Changing a figure here therefore changes what tests in several files
 * expect.
 */
#pragma once

#include <string_view>

namespace cove {

/// Small data with round numbers, so that retuning the game breaks no test of a rule.
inline constexpr std::string_view kStateTestData = R"lua(
local function zoom() return { { position = { 0, 0, 0 }, level = 1, size = 20 } } end

local picture = portrait { model = Model { box { size = { 1, 1, 1 }, paint = "ffffff" } } }

-- Level 1 at 2 fragments, level 2 at 5.
local function figure(kind)
  return {
    epicType = kind, title = "", description = "", icon = picture, shadow = picture, model = object(kind) {},
    lstFragment = { 2, 3 }, lstValue = { 10, 50 },
  }
end

-- Levels 1 to 20, 4 to 12 seats, a queue of 4 to 7.
local function attraction(kind, price, duration, ticket)
  return GameInParkData {
    constructionType = kind, priceBuilding = price, duration = duration, titleContent = "",
    costBase = 10, rate = 2, costBaseIncome = ticket, rateIncome = 0.5,
    seatsDefault = 4, amountSeatsUpgrade = 4, queueDefault = 4, amountQueueUpgrade = 1,
    upgradeContent = "Level", increaseSeatingContent = "Seats", increaseQueueContent = "Queue",
    multiplierData = MultiplierData { lstLevelDevelopment = { 5, 10, 20 }, lstMultiplier = { 50, 100, 200 } },
    LevelUpgradeData = {
      lstDevelopmentGameInPark = { { titlePopup = "First" }, { titlePopup = "Second" }, { titlePopup = "Third" } },
      lstPriceUpgradeSeatsData = { { price = "100", level = 1 }, { price = "400", level = 10 } },
      lstPriceUpgradeQueue = { "20", "40", "80" },
    },
    listEpicGameData = { figure "GAME_REDUCE_COST", figure "GAME_INCREASE_PROFIT", figure "GAME_INCREASE_SPEED" },
    lstCameraZoomData = zoom(),
  }
end

local function booth(price)
  return TicketBuildingData { CostBase = 8, Rate = 1.5, MaxLevel = 10, BaseTime = 12, PriceBuild = price }
end

local function campaign(percent, minutes)
  return CampaignData { title = "", percentVisitors = percent, timeCampain = minutes, priceActive = 0 }
end

local function island(multiplier, price, attractions)
  return { title = "", content = "", multiplier = multiplier, price = price, lstGameInParkAvailable = attractions }
end

local function quest(construction, kind, target)
  return {
    constructionType = construction, questType = kind, title = "", description = "",
    target = target, rewardType = "1 0", reward = "100 5",
  }
end

local coaster = attraction("ROLLER_COASTER", "0", 25, 2)
local wheel = attraction("WHEEL", "1000", 20, 10)
local balloon = attraction("BALLOON", "5000", 30, 40)

local data = {
  lstGameInParkData = ListGameInParkData { lstGameInParkContentData = { coaster, wheel, balloon } },
  carParkContent = CarParkContent {
    baseIncome = 0.5, defaultSlot = 4, amountSlotUpgrade = 2, maxSpacingOnGround = 6,
    lstCarEntranceDataUpgrade = { 6, 10, 15 }, lstPriceCarEntranceDataUpgrade = { "50", "200", "800" },
    securityCameraPrice = 300, guardCameraPrice = 900, lstCameraZoomData = zoom(),
  },
  ticketBuildingData = ListTicketBuildingData {
    maxLineTicketEntrance = 3, incomeBase = 1.5, maxQueue = 10,
    lstTicketBuilding = { booth(0), booth(500), booth(1000) }, lstCameraZoomData = zoom(),
  },
  lstMarketingCampaignData = ListMarketingCampaignData {
    lstMarketingCampaignData = { campaign(25, 1), campaign(50, 2), campaign(100, 5), campaign(200, 10) },
  },
  restroomData = RestroomData { LevelMax = 5, MaxToilet = 3, CostBase = 10, Rate = 2, LstPriceToilet = { 10, 20, 30 } },
  adsBoosterData = AdsBoosterData {
    timeSpeedGameInPark = 60, valueSpeedGameInPark = 2, timeRevenue = 120, valueRevenue = 2, amountUserInShip = 5,
    timeFreeCheckIn = 30, percentFreeCheckIn = 50, percentCallShip = 50, percentIncreaseSpeedGame = 50,
    valueRewardOffline = 2, lstInvestorRewardPercent = { { percent = 50, value = 3 }, { percent = 100, value = 5 } },
  },
  listDialogData = ListDialogData { lstDialogData = {} },
  islandData = IslandData {
    lstIslandData = { island(0, 0, { coaster, wheel }), island(25, 8000, { balloon }), island(100, 1e6, {}) },
  },
  tutorialStepData = TutorialStepData { lstStepData = {} },
  epicUpgradeData = EpicUpgradeData { lstEpicData = {} },
  epicMachineData = EpicMachineData {
    lstMachineData = {
      { EpicMachineType = "NORMAL_MACHINE", price = 120, NormalEpic = 2, SpecialEpic = 1, CollectorEpic = 0 },
      { EpicMachineType = "SPECIAL_MACHINE", price = 300, NormalEpic = 4, SpecialEpic = 2, CollectorEpic = 1 },
    },
  },
  questData = QuestData {
    lstQuest = { quest("ROLLER_COASTER", "LEVEL", "3 6"), quest("CAR_PARK", "LEVEL_CAR_PARK", "2 3") },
  },
  questDailyData = QuestDailyData { lstQuest = {} },
}

for i, kind in ipairs {
  "SERVICE_SUSHI", "SERVICE_MRMILLION", "SERVICE_DISCOUNTSEATS", "SERVICE_DECREASE_ISLAND",
  "SERVICE_INCREASE_MULTIPLIER_ISLAND", "SERVICE_TIME_CLOSE", "SECURITY_REDUCE_COST_CAR_PARK",
  "SECURITY_ACCESS_QUICKER", "VISITOR_MOVE_FASTER", "VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE",
} do
  data.epicUpgradeData.lstEpicData[i] = figure(kind)
end
)lua";

// Must come last in the module, since Lua allows no statement after a chunk's `return`, and cannot
// be loaded without `kStateTestData`, whose local `data` it hands to `GameDataManager`. By then
// the test's changes have run: `wheel.lstCameraZoomData = ...` alters a table that `data` was
// built from, while `data.islandData.lstIslandData = ...` replaces a whole list. A change that
// declares its own `local data` would hide the first one, and the manager would get the new table
// instead.
inline constexpr std::string_view kStateTestManagers = R"lua(
return {
  object "GameDataManager" { GameDataManager(data) },
  object "EconomyManager" { EconomyManager {} },
  object "Master" { Master {} },
}
)lua";

}  // namespace cove
