-- Effects to place among widgets, used like those of lib/effects.lua. Each plays about the middle of its parent, or
-- of a Rect that it is given:
--
--   widgetEffects.stars "PriceStarParticle" { Rect { position = { 200, 0 } } }
local effects = require "lib.effects"
local emitters = require "prefabs.effects.lib.emitters"

-- They go on while a dialog has stopped the game's clock.
local function define(system)
  return effects.define(with(system, { realTime = true }))
end

local function shower(pieces, size)
  return define {
    duration = 0.35,
    emitters.flash { size = 420, life = 0.4, colors = { "fff0a0" } },
    pieces {
      burst = 12, rate = 60, area = { 80, 30, 0 }, angle = 42, speed = { 700, 1350 }, gravity = 1900, drag = 1,
      life = { 1.2, 1.6 }, size = { size * 0.8, size * 1.15 },
    },
    emitters.sparkles { burst = 14, speed = { 500, 1200 }, life = { 0.7, 1.1 }, size = { 30, 56 } },
  }
end

return {
  -- For a button that has bought something, and for the end of a bar.
  stars = define { emitters.stars { burst = 9, radius = 20, speed = { 300, 560 }, gravity = 250, size = { 24, 38 } } },
  ring = define {
    emitters.flash { size = 150, colors = { "fff8eac0" } },
    emitters.ring { size = 190, colors = { "ffd23f" } },
  },

  moneyShower = shower(emitters.banknotes, 84),
  goldShower = shower(emitters.flatCoins, 68),

  eggBurst = define {
    emitters.flash { size = 560, life = 0.45 },
    emitters.ring { size = 620, life = 0.55 },
    emitter {
      sprite = "effects/shell", burst = 10, shape = "Fan", angle = 120, radius = 50, speed = { 450, 850 },
      gravity = 1500, drag = 1, life = { 0.8, 1.1 }, size = { 44, 76 }, turn = { 0, 360 }, spin = { -400, 400 },
      alphaOverLife = emitters.FADE_LATE,
    },
    emitters.flatConfetti { burst = 40, speed = { 400, 1150 }, gravity = 600, life = { 1.2, 1.8 }, size = { 18, 28 } },
    emitters.stars { burst = 10, speed = { 900, 1500 }, life = { 0.8, 1.1 }, size = { 38, 60 } },
  },

  confetti = define {
    playOnEnable = true,
    emitters.flatConfetti {
      burst = 70, delay = 0.3, speed = { 600, 1500 }, gravity = 500, life = { 1.8, 2.8 }, size = { 18, 28 },
    },
  },

  -- A loop to stand behind a prize.
  shine = define {
    loop = true, prewarm = true, duration = 1.5,
    emitters.rays { size = 460, life = 3, spin = 15, sizeOverLife = { 0.9, 1 }, alphaOverLife = { 0, 0.9, 0 } },
    emitters.sparkles { rate = 5, radius = 90, speed = { 40, 130 }, drag = 1, life = { 0.9, 1.3 }, size = { 22, 40 } },
  },
}
