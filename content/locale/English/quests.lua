-- The quest cards and their popups.
return {
  quest_claim = "Claim",
  quests_title = "Quests",
  quests_daily_title = "Daily Quests",

  quests_goal = "Three at a time",
  quests_goal_how = "The cards at the top are your quests. Grow your park to fill their bars.",
  quests_find = "Find the spot",
  quests_find_how = "Tap a card to fly to the place it is about.",
  quests_claim = "Claim your prize",
  quests_claim_how = "A full bar pays money or gold, and a new quest takes its place.",
  quests_gold = "Gold hatches eggs",
  quests_gold_how = "Spend it on egg machines. Every figure inside helps your park.",
  quests_keep = "Progress travels",
  quests_keep_how = "Your best records sail with you to every new island.",
}
