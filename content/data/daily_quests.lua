-- The daily quests, which pay gold. The game keeps their counters, but shows them nowhere.
local function daily(kind, title, description, target, gold)
  return {
    questType = kind, title = "quest_title_" .. title, description = description,
    target = tostring(target), rewardType = "0", reward = tostring(gold),
  }
end

return QuestDailyData {
  lstQuest = {
    daily("LEVEL", "level", "quest_daily_levels", 20, 5),
    daily("VISITOR", "visitors", "quest_daily_visitors", 200, 10),
    daily("VIEW_ADS_INVEST", "investor", "quest_investor", 3, 15),
  },
}
