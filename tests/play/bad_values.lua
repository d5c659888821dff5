-- The park starts and runs whatever its stored keys hold. A key as the second argument spoils that one alone.
-- run: wrong_type
-- run: negative
-- run: huge
local game = require "lib.game"

local integerKeys = {
  "TotalGold", "IsSoundOn", "CurrentParkSpacing", "CurrentParkSpacingQuest", "CurrentAmountEntranceTicket",
  "CurrentAmountIsland", "CurrentLevelRestroom", "CurrentToilet", "IsMarketingCampaignRunning",
  "IdMarketingCampaignRunning", "TimeRevenue", "TimeOpenDay", "TimeUserPlayInDay", "TimeEventUserPlay", "LevelTicket0",
}
for _, ride in ipairs(assets "GameInParkData") do
  for _, base in ipairs { "LevelTicketPrice", "LevelSeat", "AmoutQueue", "Visitor" } do
    table.insert(integerKeys, base .. ride.constructionType)
  end
end
local textKeys = {
  "TotalMoney", "Language", "FpsSetting", "TimeExitApp", "TimeOpenApp", "TimeQuestDaily", "TimeStartMarketingCampaign",
}

local spoilt = ({
  wrong_type = { [integerKeys] = "many", [textKeys] = 7 },
  negative = { [integerKeys] = -2147483648, [textKeys] = "-1e300" },
  huge = { [integerKeys] = 2147483647, [textKeys] = "1e999" },
})[arg[1]]

local stored = {}
for keys, value in pairs(spoilt) do
  for _, key in ipairs(keys) do
    if key == (arg[2] or key) then stored[key] = value end
  end
end

game.start(stored)
wait(20)
assert(math.abs(money()) < math.huge, "the money is " .. money())
assert(gold() >= 0, "the gold is " .. gold())
for _, line in ipairs(errors()) do assert(line:find("^The stored"), line) end
