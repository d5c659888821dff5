-- A bare offer dialog, with the parts that the game looks for.
local function text(name) return object(name) { Text {}, LocalizedText {} } end

local function panel(name)
  return object(name) {
    active = false,
    text "ContentTitleTxt", text "ContentTxt", text "RewardTxt",
    object "YesBtn" { Button {} }, object "NoBtn" { Button {} }, object "VideoImg" {},
  }
end

local function shower(name)
  return object(name) { ParticleSystem { playOnEnable = false, emitter { sprite = "icons/money", burst = 1 } } }
end

return object "Offers" {
  DialogManager {},
  object "Dialog" {
    active = false,
    each({
      "InvestMoneyDialog", "IncreaseSpeedDialog", "FreecheckinDialog", "CallShipDialog", "IncreaseRevenueDialog",
      "InvestGoldDialog", "OfflineDialog", "OfflineWithoutAdsDialog",
    }, panel),
  },
  shower "Money collect fx", shower "gold collect fx",
}
