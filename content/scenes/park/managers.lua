-- The stored state, the economy and the services that the whole park leans on. This comes first in the scene, and
-- `GameDataManager` first in it: it empties the bus, so whatever listened before it would never hear a thing.
return {
  object "GameDataManager" {
    GameDataManager {
      lstGameInParkData = "attractions",
      carParkContent = "car_park",
      ticketBuildingData = "entrance",
      lstMarketingCampaignData = "campaigns",
      restroomData = "restroom",
      adsBoosterData = "boosters",
      listDialogData = "dialogs",
      islandData = "islands",
      tutorialStepData = "tutorial",
      epicUpgradeData = "figures",
      epicMachineData = "egg_machines",
      questData = "quests",
      questDailyData = "daily_quests",
    },
  },
  -- These two store their first choice, which the stored state would wipe for a player in the tutorial.
  object "TargetFps" { TargetFps {} },
  object "LanguageSetting" { LanguageSetting {} },
  object "EconomyManager" { EconomyManager {} },
  object "UsageAnalytics" { UsageAnalytics {} },
  object "Master" { Master {} },
  object "QuestManager" { QuestManager {} },
  -- With the address of a web server, the day is taken from its answer instead of the device's clock.
  object "QuestDailyManager" { QuestDailyManager { dateAddress = "" } },
  object "GameManager" { GameManager {}, SocialInit {} },
}
