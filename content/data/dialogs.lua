-- The offers that may open a dialog. Each panel brings its own translated texts, so none needs a content here.
return ListDialogData {
  lstDialogData = each({
    "INVESTER_REWARD_MONEY", "INVESTER_REWARD_GOLD", "CALL_SHIP", "FREE_CHECKIN", "INCREASE_SPEED_GAME",
    "INCREASE_REVENUE", "INCREASE_REWARD_OFFLINE", "REWARD_OFFLINE_WITHOUT_ADS",
  }, function(kind) return { dialogType = kind, content = "" } end),
}
