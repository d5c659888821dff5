-- The pooled effects of the EffectManager.
local effects = require "lib.effects"
local tapSign = require "lib.tap_sign"

local function selfReturning(effect, name, seconds)
  return effect(name) { system = { playOnEnable = true }, ReturnPoolAfterSecond { delaySecond = seconds } }
end

return {
  money = selfReturning(effects.money, "MoneyFX", 1.5),
  photo = selfReturning(effects.photoFlash, "TakePic", 1),
  takeGuest = selfReturning(effects.poof, "TakeGuestFx", 1),
  -- Whoever takes this one returns it.
  collectMoney = effects.glow "CollectMoneyFx" { tapSign("Sign", "icons/money", { position = { 0, 1.5, 0 } }) },
}
