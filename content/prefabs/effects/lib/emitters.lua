-- The kinds of particle that effects are put together from. Each takes the fields that it should have otherwise.
local emitters = {}

emitters.FESTIVE = { "ff5d5d", "ff7a45", "ffd23f", "2ec27e", "3fa7ff", "b46bff" }
emitters.GOLDEN = { "ffd23f", "ffe680", "fff8ea" }

-- Sizes and alphas from birth to death.
emitters.POP_AND_SHRINK = { 0.3, 1.1, 1, 1, 1, 0.9, 0.6, 0 }
emitters.TWINKLE = { 0, 1, 0.7, 0 }
emitters.FADE_LATE = { 1, 1, 1, 1, 0 }

local function kind(defaults)
  return function(fields)
    return emitter(with(defaults, fields))
  end
end

-- These face the viewer, in the world and among widgets.
emitters.flash = kind {
  sprite = "effects/glow", burst = 1, life = 0.3, sizeOverLife = { 0.5, 1, 1 }, alphaOverLife = { 1, 0.9, 0 },
}
emitters.ring = kind {
  sprite = "effects/ring", burst = 1, life = 0.45,
  sizeOverLife = { 0.2, 0.6, 0.8, 0.93, 1 }, alphaOverLife = { 1, 1, 0.7, 0 },
}
emitters.rays = kind {
  sprite = "effects/rays", burst = 1, life = 1, turn = { 0, 30 }, spin = 25, colors = { "fff0a0" },
  sizeOverLife = { 0.3, 0.95, 1, 1, 1 }, alphaOverLife = { 1, 1, 0.8, 0 },
}
emitters.stars = kind {
  sprite = "effects/star", shape = "Fan", angle = 180, life = { 0.5, 0.75 }, drag = 5, turn = { 0, 72 },
  spin = { -200, 200 }, colors = { "ffd23f", "ffe680" }, sizeOverLife = emitters.POP_AND_SHRINK,
}
emitters.sparkles = kind {
  sprite = "effects/sparkle", shape = "Fan", angle = 180, life = { 0.5, 0.9 }, drag = 4,
  colors = emitters.GOLDEN, sizeOverLife = emitters.TWINKLE,
}
emitters.streaks = kind {
  sprite = "effects/streak", shape = "Fan", angle = 180, pointsOutwards = true, life = { 0.7, 0.9 }, drag = 4,
  sizeOverLife = { 0.6, 1, 0.9, 0.6, 0 },
}
emitters.banknotes = kind {
  sprite = "icons/money", shape = "Fan", turn = { -40, 40 }, spin = { -160, 160 },
  sizeOverLife = emitters.POP_AND_SHRINK,
}
emitters.flatCoins = kind {
  sprite = "icons/gold", shape = "Fan", turn = { -20, 20 }, flutter = { 1.5, 3 },
  sizeOverLife = emitters.POP_AND_SHRINK,
}
emitters.flatConfetti = kind {
  sprite = "effects/confetti", shape = "Fan", angle = 180, drag = 3, turn = { 0, 180 }, spin = { -240, 240 },
  flutter = { 2, 5 }, colors = emitters.FESTIVE, alphaOverLife = emitters.FADE_LATE,
}

-- These are models, for the world only.
emitters.puffs = kind {
  model = "effects/particles/puff", turn = { 0, 360 }, spin = { -40, 40 }, sizeOverLife = { 0.3, 0.8, 1, 0.9, 0 },
}
emitters.coins = kind {
  model = "effects/particles/coin", turn = { 0, 360 }, spin = { 300, 600 }, sizeOverLife = emitters.POP_AND_SHRINK,
}
emitters.confetti = kind {
  model = "effects/particles/confetti", shader = "Unlit", turn = { 0, 360 }, spin = { 200, 500 },
  colors = emitters.FESTIVE, sizeOverLife = { 1, 1, 1, 1, 1, 0 },
}

return emitters
