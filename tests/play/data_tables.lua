-- The shipped tables keep the promises that the tutorial, the screens and the park rely on, however they are tuned.
local rides = assets("ListGameInParkData")[1].lstGameInParkContentData
local car_park = assets("CarParkContent")[1]
local entrance = assets("ListTicketBuildingData")[1]
local boosters = assets("AdsBoosterData")[1]
local coaster = rides[1]

-- The tutorial can be paid for: nine levels and a parking level from the first 200, then the radio, then a booth.
local bill = tonumber(car_park.lstPriceCarEntranceDataUpgrade[1])
for level = 0, 8 do bill = bill + coaster.costBase * coaster.rate ^ level end
assert(bill <= 200, "the tutorial's upgrades cost " .. bill)
assert(entrance.lstTicketBuilding[2].PriceBuild <= 1150 - 500, "the second booth is too dear")

local ticket = coaster.costBaseIncome + 9 * coaster.rateIncome
for step, level in ipairs(coaster.multiplierData.lstLevelDevelopment) do
  if level <= 10 then ticket = ticket * (1 + coaster.multiplierData.lstMultiplier[step] / 100) end
end
local places = car_park.defaultSlot + car_park.amountSlotUpgrade
local riders = coaster.seatsDefault * 60 / coaster.duration
local a_minute = boosters.valueRevenue * (2 * ticket * riders + entrance.incomeBase * 10 + car_park.baseIncome * places)
assert(2 * a_minute <= 1150, "the radio campaign needs " .. 2 * a_minute)
assert(#assets("TutorialStepData")[1].lstStepData == 16)

-- The screens' fixed texts and badges.
assert(boosters.valueRevenue == 2 and boosters.valueSpeedGameInPark == 2 and boosters.valueRewardOffline == 2)
local percents = coaster.multiplierData.lstMultiplier
assert(percents[1] == percents[2], "the popup announces the second development's percent for the first")
assert(assets("EpicMachineData")[1].lstMachineData[1].price == 120)
for _, machine in ipairs(assets("EpicMachineData")[1].lstMachineData) do
  local shown = machine.EpicMachineType == "SPECIAL_MACHINE" or machine.CollectorEpic == 0
  assert(shown, "the normal machine's popup has no line for its collector fragments")
end

-- No roll of the investor, however lucky the figure makes it, falls off the table and pays nothing.
local rolls = boosters.lstInvestorRewardPercent
for _, figure in ipairs(assets("EpicUpgradeData")[1].lstEpicData) do
  if figure.epicType == "SERVICE_MRMILLION" then
    assert(rolls[#rolls].percent >= 100 + figure.lstValue[#figure.lstValue])
  end
end

-- Vehicles can be filled from the queue, and every quest can be finished.
local highest = {
  CAR_PARK = { LEVEL_CAR_PARK = #car_park.lstCarEntranceDataUpgrade },
  ENTRANCE_TICKETS = {
    BUILD_NEW_TICKET = entrance.maxLineTicketEntrance,
    LEVEL_HIGHEST_TICKET = entrance.lstTicketBuilding[1].MaxLevel,
  },
  VIEW_ADS = { VIEW_ADS_INVEST = math.huge },
}
for _, ride in ipairs(rides) do
  local levels, tables = ride.multiplierData.lstLevelDevelopment, ride.LevelUpgradeData
  local vehicles, queue = #tables.lstPriceUpgradeSeatsData + 1, ride.queueDefault + #tables.lstPriceUpgradeQueue
  assert(ride.seatsDefault == 4 and ride.amountSeatsUpgrade == 4 and ride.amountQueueUpgrade == 1)
  assert(queue >= 4 * vehicles, ride.constructionType .. " has more seats than queue places")
  highest[ride.constructionType] = { LEVEL = levels[#levels], SEATS = vehicles, QUEUES = queue }
end
for _, quest in ipairs(assets("QuestData")[1].lstQuest) do
  local limit = quest.questType == "VISITOR" and math.huge or highest[quest.constructionType][quest.questType]
  local name = quest.constructionType .. " " .. quest.questType
  assert(limit and tonumber(quest.target:match("%d+$")) <= limit, name .. " cannot be finished")
end
