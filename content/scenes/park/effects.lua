-- What shows the park's effects. It comes before any construction, as those set off the fireworks when created.
local effects = require "lib.effects"
local layout = require "lib.layout"

-- The fireworks go off this share of the way from the camera to the ground, over whatever it looks at.
local FIREWORKS_DEPTH = 0.6
local towardsGround = each(layout.CAMERA_OFFSET, function(length) return -length * FIREWORKS_DEPTH end)

return object "Effects" {
  object "EffectManager" { EffectManager {} },
  object "EmotionManager" {
    EmotionManager {
      offSetY = 2.4,
      emotionData = EmotionData {
        Emotions = {
          { EmotionType = "Angry", emotionName = "effects/angry" },
          { EmotionType = "Happy", emotionName = "effects/happy" },
          { EmotionType = "Scary", emotionName = "effects/scared" },
        },
      },
    },
  },
  object "LevelUpFx" {
    LevelUpFx { LvupParticle = "Fireworks" },
    PositionConstraint { source = "Main Camera", offset = towardsGround },
    effects.fireworks "Fireworks" { active = false, scale = 1.1 },
  },
  object "Weather" { SnowFx { snowFx = "Snowfall" }, effects.snowfall "Snowfall" { active = false } },
}
