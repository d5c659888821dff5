-- The quest ladders. Their targets follow the tables they are about, and a claim pays twice the reward written here.
local attractions = require("data.attractions").lstGameInParkContentData
local carPark = require "data.car_park"
local curves = require "data.lib.curves"
local entrance = require "data.entrance"

local RIDE_LEVELS = { 5, 15, 25, 35, 50, 65, 80, 100, 125, 150, 175, 200, 225, 250 }
local VISITORS = { 25, 100, 500, 2000, 8000, 25000 }
local CAR_PARK_LEVELS = { 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 23, 26, 29, 32 }
local BOOTH_LEVELS = { 3, 5, 7, 9 }
local INVESTOR_VISITS = { 1, 2, 4, 7, 10, 15, 20, 30, 45, 60, 80, 100, 150 }

-- Gold grows with the rung. Every other rung pays money instead: a share of what its last upgrade cost, for as long as
-- that fits the card, which writes it out in full.
local GOLD = { first = 0, gain = 2 }
local MONEY = { share = 0.75, least = 25, most = 4e5 }
-- An attraction's levels are small steps, so its quests repay several.
local RIDE_LEVELS_REPAID = 4
local PAYS_MONEY, PAYS_GOLD = 1, 0

local function joined(numbers)
  return table.concat(each(numbers, function(number) return string.format("%d", number) end), " ")
end

local function range(first, last, stride)
  return each((last - first) // stride + 1, function(i) return first + (i - 1) * stride end)
end

--- `priceOf(target)` is the price of the upgrade that reaches a target; a ladder without it pays only gold.
local function quest(construction, kind, title, description, targets, priceOf)
  local kinds, rewards = {}, {}
  for rung, target in ipairs(targets) do
    local money = priceOf and rung % 2 == 1 and curves.round(math.max(priceOf(target) * MONEY.share, MONEY.least))
    local paysMoney = money and money <= MONEY.most
    kinds[rung] = paysMoney and PAYS_MONEY or PAYS_GOLD
    rewards[rung] = paysMoney and money or GOLD.first + GOLD.gain * rung
  end
  return {
    constructionType = construction, questType = kind, title = "quest_title_" .. title, description = description,
    target = joined(targets), rewardType = joined(kinds), reward = joined(rewards),
  }
end

local quests = {}
local function add(...) quests[#quests + 1] = quest(...) end

for _, ride in ipairs(attractions) do
  local seats, queue = ride.LevelUpgradeData.lstPriceUpgradeSeatsData, ride.LevelUpgradeData.lstPriceUpgradeQueue
  local function addForRide(kind, name, targets, priceOf)
    add(ride.constructionType, kind, name, ride.titleContent .. "_quest_" .. name, targets, priceOf)
  end
  addForRide("LEVEL", "level", RIDE_LEVELS, function(level)
    return RIDE_LEVELS_REPAID * ride.costBase * ride.rate ^ (level - 2)
  end)
  addForRide("SEATS", "seats", range(2, #seats + 1, 1))
  addForRide("QUEUES", "queue", range(ride.queueDefault + 2, ride.queueDefault + #queue, 2), function(places)
    return tonumber(queue[places - ride.queueDefault])
  end)
  addForRide("VISITOR", "visitors", VISITORS)
end

add("CAR_PARK", "LEVEL_CAR_PARK", "parking", "quest_car_park_level", CAR_PARK_LEVELS, function(level)
  return tonumber(carPark.lstPriceCarEntranceDataUpgrade[level - 1])
end)
add("CAR_PARK", "VISITOR", "cars", "quest_cars", VISITORS)
add("ENTRANCE_TICKETS", "BUILD_NEW_TICKET", "booths", "quest_booths", range(2, entrance.maxLineTicketEntrance, 1))
add("ENTRANCE_TICKETS", "LEVEL_HIGHEST_TICKET", "booth_level", "quest_booth_level", BOOTH_LEVELS, function(level)
  local booth = entrance.lstTicketBuilding[1]
  return booth.CostBase * booth.Rate ^ (level - 2)
end)
add("VIEW_ADS", "VIEW_ADS_INVEST", "investor", "quest_investor", INVESTOR_VISITS)

return QuestData { lstQuest = quests }
