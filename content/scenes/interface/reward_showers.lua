-- The showers that celebrate a reward as its dialog closes or its card is claimed. They fall over the display and the
-- quest cards, and under any popup that is opened while they fall.
local kit = require "lib.kit"
local widgetEffects = require "lib.widget_effects"

return kit.group "Reward showers" {
  widgetEffects.moneyShower "Money collect fx" {},
  widgetEffects.goldShower "gold collect fx" {},
}
