-- Clips for the drop, the rapids, the express and the lagoon.
local rapids = require("models.rides.lib.courses").rapids
local spline = require "lib.spline"

--- Carries the flecks of foam round the river, evenly spread.
local function current(level)
  local frames = spline.frames(rapids.path(level), 1.5)
  local keys = each(#frames + 1, function(index)
    return { (index - 1) / #frames, frames[(index - 1) % #frames + 1].position }
  end)
  return Clip {
    seconds = 20,
    each(rapids.FLECKS, function(index)
      return moveKeys("foam" .. index, keys, { ease = "Linear", lag = index / rapids.FLECKS })
    end),
  }
end

local paddle = Clip {
  seconds = 1.2,
  swing("armR", { 0, 26, 8 }), swing("armL", { 0, -26, -8 }),
  swing("legR", { 0, 26, 8 }, { lag = 0.3 }), swing("legL", { 0, -26, -8 }, { lag = 0.3 }),
  swing("tail", { 0, 12, 0 }), swing("tailTip", { 0, 18, 0 }, { lag = 0.2 }),
  swing("neck", { 3, 4, 0 }), swing("head", { 0, 12, 4 }, { lag = 0.2 }), nod("jaw", { 10, 0, 0 }),
}

return {
  current = { level_1 = current(1), level_2 = current(2), level_3 = current(3) },
  paddling = AnimatorController { state "Swim" { clip = paddle, speedParameter = "Multiplier" } },
  leap = Clip {
    seconds = 2.6, each(3, function(index) return spin("fish" .. index, { 360, 0, 0 }, { lag = index * 0.12 }) end),
  },
  whirl = Clip { seconds = 7, spin(child "Cabin", { 0, 360, 0 }), spin(WHOLE, { 0, 360, 0 }) },
  yawn = Clip { seconds = 4, nod("jaw", { -13, 0, 0 }), swing("tail", { 0, 14, 0 }) },
  simmer = Clip {
    seconds = 2.4,
    each(4, function(index)
      return scaleKeys("bubble" .. index, { { 0, 0 }, { 0.8, 1.2 }, { 0.85, 0 }, { 1, 0 } }, { lag = index * 0.27 })
    end),
  },
  hunger = Clip {
    seconds = 3,
    nod("skull", { -7, 0, 0 }, { times = 2 }), nod("jaw", { 10, 0, 0 }, { times = 2 }),
    swing("tongue", { 0, 0, 14 }, { times = 3 }),
    swing("armR", { 16, 0, 0 }, { times = 4 }), swing("armL", { -16, 0, 0 }, { times = 4 }),
    nod("legR", { -8, 0, 0 }, { times = 2 }), nod("legL", { -8, 0, 0 }, { times = 2, lag = 0.5 }),
    swing("tail", { 0, 7, 0 }),
  },
}
