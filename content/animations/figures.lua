-- How the figures of models/figures/ move. The integer "animation" picks the state.
local STATES = { { "Rest", 0 }, { "Walk", 1 }, { "Swim", 6 } }

local function pair(name, angles, options)
  return { swing(name .. "R", angles, options), swing(name .. "L", { -angles[1], -angles[2], -angles[3] }, options) }
end

local clips = {
  Rest = Clip {
    seconds = 4,
    pulse("body", { 0.015, 0.025, 0.015 }, { times = 3 }), swing("head", { 0, 14, 0 }),
    swing("head", { 2, 0, 6 }, { times = 2 }),
    nod("jaw", { 9, 0, 0 }, { times = 2 }), swing("tail", { 0, 18, 0 }, { times = 4 }),
    pair("arm", { 7, 0, 0 }, { times = 3 }), pair("wing", { 0, 0, 14 }, { times = 5 }),
    spin("rotor", { 0, 2160, 0 }), spin("sparkles", { 0, 360, 0 }),
  },
  Walk = Clip {
    seconds = 3,
    pair("leg", { 30, 0, 0 }, { times = 5 }), pair("arm", { -22, 0, 0 }, { times = 5 }),
    pair("wing", { 0, 0, 24 }, { times = 10 }), hop(WHOLE, { 0, 0.35, 0 }, { times = 10 }),
    swing("body", { 0, 3, 5 }, { times = 5 }), swing("head", { 0, 0, -5 }, { times = 5, lag = 0.1 }),
    swing("tail", { 0, 22, 0 }, { times = 5 }), spin("rotor", { 0, 3240, 0 }), spin("sparkles", { 0, 360, 0 }),
  },
  Swim = Clip {
    seconds = 1.6,
    pair("arm", { 0, 28, 10 }), pair("leg", { 0, 22, 8 }, { lag = 0.3 }), swing("tail", { 0, 20, 0 }),
    bob(WHOLE, { 0, 0.25, 0 }), swing("head", { 4, 0, 0 }),
  },
}

return AnimatorController {
  each(STATES, function(entry) return state(entry[1]) { clip = clips[entry[1]] } end),
  each(STATES, function(entry) return transition { to = entry[1], when = { animation = entry[2] }, fade = 0.25 } end),
}
