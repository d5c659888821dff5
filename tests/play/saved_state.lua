-- What the player has survives a quit. A kill loses the money that the periodic save had not yet written, unless a
-- frame wrote something else with it.
-- run: play
-- run: crash
-- run: recover

-- A value for every kind of stored key that no part of the game changes by itself in the first seconds.
local game = require "lib.game"

local SAVED = {
  IsTutoriaShowed = 1, IsTutoriaBuildNewGameShowed = 1, IsTutoriaBuildNewIslandShowed = 1, IsSkipTut = 1,
  IsHandSkipTutAppear = 1, IsShowedNotificationBuildingSkipTut = 1, IsShowedNotificationCarParkSkipTut = 1,
  IsShowedNotificationTicketSkipTut = 1, IsShowedNotificationGameSkipTut = 1,
  Language = "German", FpsSetting = "40", IsSoundOn = 0, IsMusicOn = 0,
  CurrentAmountIsland = 2, CurrentParkSpacing = 3, CurrentParkSpacingQuest = 5, IsUpgradeSecurityCamera = 1,
  IsUpgradeSecurityGuard = 1, CurrentAmountEntranceTicket = 2, CurrentAmountEntranceTicketQuest = 3,
  LevelTicket1 = 4, LevelTicketQuest1 = 6, CurrentLevelRestroom = 3, CurrentToilet = 2,
  IsGameBuiledWHEEL = 1, IsFirstBuildConstructionWHEEL = 0, LevelTicketPriceWHEEL = 7, LevelQuestTicketPriceWHEEL = 9,
  LevelSeatWHEEL = 1, LevelSeatQuestWHEEL = 2, AmoutQueueWHEEL = 3, LevelQueueQuestWHEEL = 4,
  VisitorBALLOON = 11, VisitorQuestBALLOON = 12, QuestDataWHEELLEVEL = 1,
  EpicFragmentsSERVICE_SUSHI = 4, EpicFragmentsGAME_REDUCE_COSTWHEEL = 5,
  IdMarketingCampaignRunning = 2, AmountUserViewAds = 8, AmountUserViewAdsINVESTOR = 3, CurrentCameraMoveToShip = 1,
  AmountOpenPopupRate = 1, AmountSubmitRate = 1, AmountOpenModelRate = 1, IsRated = 1, AmountTapBuildingFishing = 6,
}

-- So large that a few seconds' earnings do not show in them.
local QUIT_WITH, SAVED_WITH, KILLED_WITH = 1.2345678901234567e30, 2e30, 3e30

local function enter_park()
  wait_until(function() return scene() == "Backup" end, 10)
  wait(1)
end

local function expect(amount, coins)
  for key, value in pairs(SAVED) do
    assert(store.get(key) == value, string.format("%s is %s, not %s", key, store.get(key), value))
  end
  assert(money() == amount, "the money is " .. money())
  assert(gold() == coins, "the gold is " .. gold())
  assert(store.get("TimeOpenDay") == 1)
  assert(#errors() == 0, errors()[1])
end

local runs = {}

function runs.play()
  for key, value in pairs(SAVED) do store.set(key, value) end
  enter_park()
  game.pass_offline_offer()
  set_money(QUIT_WITH)
  set_gold(40)
end

function runs.crash()
  assert(store.get("TimeExitApp"), "the quit noted no time")
  enter_park()
  expect(QUIT_WITH, 40)
  set_money(SAVED_WITH / 2)
  wait(31)
  set_money(SAVED_WITH)
  set_gold(55)
  frames(1)
  set_money(KILLED_WITH)
  frames(1)
  kill()
end

function runs.recover()
  enter_park()
  expect(SAVED_WITH, 55)
end

runs[arg[1]]()
