-- Effects to place in the park. Each takes the object's name and what else it should have:
--
--   effects.smoke "Volcano smoke" { position = { 0, 9, 0 }, scale = 2 }
--   effects.splash "Splash" { system = { playOnEnable = true } }       -- `system` changes the ParticleSystem
--
-- Loops play while they are active; the others wait for "Play".
local emitters = require "prefabs.effects.lib.emitters"

local effects = {}

--- Makes such a constructor from the fields of a ParticleSystem.
function effects.define(system)
  return function(name)
    return function(fields)
      local changed = with(with({ playOnEnable = system.loop or false }, system), fields.system or {})
      local rest = with(fields, { ParticleSystem(changed) })
      rest.system = nil
      return (object(name)(rest))
    end
  end
end

effects.money = effects.define {
  emitters.flash { size = 7, colors = { "d6ffb8" } },
  emitters.coins { burst = 8, angle = 35, speed = { 14, 20 }, gravity = 36, life = { 0.9, 1.1 }, size = 1.1 },
  emitters.banknotes {
    burst = 9, angle = 55, speed = { 11, 19 }, gravity = 22, drag = 2, life = { 1, 1.3 }, size = { 1.8, 2.3 },
  },
  emitters.sparkles { burst = 8, speed = { 9, 18 }, size = { 1, 1.7 } },
}

effects.photoFlash = effects.define {
  emitters.flash { size = 10, life = 0.35 },
  emitters.sparkles { burst = 1, life = 0.35, size = 7, spin = 90, colors = { "ffffff" } },
  emitters.ring { size = 7 },
  emitters.sparkles { burst = 6, speed = { 9, 14 }, size = { 0.8, 1.3 } },
}

--- A puff of dust and stars, for something that comes or goes at once.
effects.poof = effects.define {
  emitters.puffs {
    burst = 8, shape = "Ring", radius = 0.3, speed = { 6, 9 }, drag = 4, life = { 0.5, 0.7 }, size = 1.3,
    shader = "Unlit", colors = { "ffffff", "fff8ea", "eceaf4" },
  },
  emitters.stars { burst = 5, angle = 70, speed = { 10, 15 }, size = { 0.8, 1.1 } },
}

--- Draws the eye to something that can be collected.
effects.glow = effects.define {
  loop = true, prewarm = true, duration = 1.2,
  emitters.flash { size = 7, life = 2.4, colors = { "ffe680" }, sizeOverLife = { 1 }, alphaOverLife = { 0, 0.6, 0 } },
  emitters.rays { size = 10, life = 2.4, sizeOverLife = { 0.8, 1 }, alphaOverLife = { 0, 0.8, 0 } },
  emitters.sparkles { rate = 6, radius = 1.2, speed = { 3, 6 }, drag = 2, life = { 0.8, 1.2 }, size = { 0.9, 1.4 } },
}

local function rocket(delay, x, y, z, color)
  local rise = 0.4
  local at = { delay = delay + rise, offset = { x, y, z } }
  return {
    emitter {
      sprite = "effects/streak", burst = 1, delay = delay, life = rise, offset = { x, 0, z }, speed = y / rise,
      size = 0.7, colors = { "fff0a0" },
    },
    emitters.flash(with(at, { size = 9 })),
    emitters.streaks(with(at, { burst = 16, speed = { 24, 27 }, gravity = 4, size = 0.75, colors = { color } })),
    emitters.stars(with(at, { burst = 9, speed = { 15, 18 }, life = { 0.8, 1 }, gravity = 5, size = 1.1 })),
    emitters.sparkles(with(at, { burst = 8, speed = { 12, 30 }, life = { 1, 1.4 }, gravity = 8, size = 1.1 })),
  }
end

effects.fireworks = effects.define {
  duration = 2,
  rocket(0, 0, 17, 0, "ff5d5d"),
  rocket(0.3, -3, 13, 7, "3fa7ff"),
  rocket(0.55, 3, 14, -7, "ffd23f"),
  rocket(0.9, 4, 20, 3, "b46bff"),
  rocket(1.15, -3, 16, -4, "ff7a45"),
  emitters.confetti {
    burst = 90, area = { 6, 0, 6 }, angle = 38, speed = { 22, 48 }, drag = 2.5, gravity = 13, sway = 0.5,
    life = { 2.4, 3.2 }, size = { 0.6, 0.9 },
  },
}

effects.smoke = effects.define {
  loop = true, prewarm = true,
  emitters.puffs {
    rate = 2, direction = { 0.1, 1, -0.15 }, angle = 7, speed = { 3.2, 3.7 }, sway = 0.15, life = { 2.6, 3.2 },
    size = { 2, 2.6 }, shader = "Unlit", colors = { "ffffff", "f6f5fb", "e6e4f2" },
  },
}

effects.splash = effects.define {
  emitters.puffs {
    burst = 12, shape = "Ring", radius = 0.5, speed = { 5, 7 }, drag = 3, life = { 0.6, 0.8 }, size = { 0.9, 1.3 },
    shader = "Unlit",
  },
  emitters.puffs {
    burst = 20, angle = 25, speed = { 11, 19 }, gravity = 32, life = { 0.8, 1.1 }, size = { 0.6, 1 },
    shader = "Unlit", colors = { "ffffff", "c9f6f7", "7fe3e6" },
  },
}

--- The churn at the foot of a waterfall.
effects.spray = effects.define {
  loop = true, prewarm = true,
  emitters.puffs {
    rate = 16, area = { 0.6, 0, 3.4 }, angle = 35, speed = { 2, 5 }, gravity = 9, life = { 0.6, 0.9 },
    size = { 0.7, 1.3 },
    shader = "Unlit", colors = { "ffffff", "c9f6f7" },
  },
}

effects.jet = effects.define {
  loop = true, prewarm = true,
  emitters.puffs {
    rate = 22, angle = 7, speed = { 11, 13 }, gravity = 16, life = { 1.2, 1.5 }, size = { 0.5, 0.8 }, shader = "Unlit",
    colors = { "ffffff", "c9f6f7", "7fe3e6" },
  },
}

--- Falls wherever the camera looks. Place it at the height of the ground.
effects.snowfall = effects.define {
  loop = true, prewarm = true, fillsView = true,
  emitter {
    sprite = "effects/dot", rate = 220, life = 8, offset = { 0, 30, 0 }, area = { 190, 0, 190 },
    direction = { 0, -1, -0.2 }, angle = 8, speed = { 3, 4.2 }, sway = 0.5, size = { 0.25, 0.55 },
    alphaOverLife = { 0, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0 },
  },
}

return effects
