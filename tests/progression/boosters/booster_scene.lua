-- What boosters need around them. Every widget rests at 0, 0.
local function widget(name)
  return object(name) { Rect {}, Image {}, Button {}, object "TimeTxt" { Text {} } }
end

return {
  require "lib.offer_dialog",
  object "AdsController" { AdsController {} },
  object "Display" { GamePlayUI { enabled = false } },
  each({
    "NotificationCallShip", "NotificationFreeCheckinBtn", "NotificationInvestorBtn", "NotificationX2SpeedBtn",
    "VideoRewardX2RevenueBtn", "CountDownFreeCheckIn", "CountDownIncreaseSpeed",
  }, widget),
  object "posSwinDino" {},
  object "Camera" {
    Camera {},
    CameraHandler {
      cameraMinX = -99, cameraMaxX = 99, cameraMinY = 90, cameraMaxY = 90, cameraMinZ = -99, cameraMaxZ = 99,
    },
  },
  object "EffectManager" { EffectManager {} },
  object "SpriteManager" { SpriteManager { x2Profit = "icons/lock", x2ProfitEnable = "icons/money" } },
  object "Pools" {
    ObjectPool {
      pools = {
        { name = "MoneyFX", prefab = object "Burst" {}, size = 1 },
        { name = "CollectMoneyFx", prefab = object "Glow" {}, size = 1 },
        { name = "moneyText", prefab = "Effects/MoneyEffect", size = 1 },
      },
    },
  },
}
