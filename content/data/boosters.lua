-- The boosters' numbers; times are in seconds. The screens' texts and badges say "x2" for all three multipliers.
return AdsBoosterData {
  valueRevenue = 2,
  valueSpeedGameInPark = 2,
  valueRewardOffline = 2,

  amountUserInShip = 8,
  percentCallShip = 50,
  timeFreeCheckIn = 40,
  percentFreeCheckIn = 50,

  -- Only the older, timed boosters read these.
  timeSpeedGameInPark = 120,
  percentIncreaseSpeedGame = 70,
  timeRevenue = 300,

  -- A roll up to `percent` pays at most `value` minutes of income. The investor's figure adds rolls above 100, all of
  -- which the last row must cover.
  lstInvestorRewardPercent = {
    { percent = 50, value = 3 },
    { percent = 80, value = 4 },
    { percent = 95, value = 6 },
    { percent = 100, value = 8 },
    { percent = 200, value = 10 },
  },
}
