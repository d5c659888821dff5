-- How the dinosaurs of lib/dinosaur.lua move. Each gait has the same states, and a controller that starts in each:
-- "dinosaurs/walking/Idle". A trigger of a state's name leads to it.

local STATES = { "Idle", "Walk", "Run", "Eat", "Roar" }

local function wag(degrees, times)
  return {
    swing("tail", { 0, degrees, 0 }, { times = times }),
    swing("tailTip", { 0, degrees * 1.5, 0 }, { times = times, lag = 0.18 }),
  }
end

local function lookAbout()
  return {
    swing("neck", { 0, 9, 0 }), swing("neck", { 3, 0, 0 }, { times = 2 }),
    swing("head", { 0, 18, 5 }, { lag = 0.1 }), nod("jaw", { 7, 0, 0 }, { times = 3 }),
  }
end

local function stride(seconds, degrees, bounce, lean)
  return Clip {
    seconds = seconds,
    swing("legR", { degrees, 0, 0 }), swing("legL", { -degrees, 0, 0 }),
    swing("armR", { -degrees, 0, 0 }), swing("armL", { degrees, 0, 0 }),
    hop(WHOLE, { 0, bounce, 0 }, { times = 2 }), swing("body", { 0, 2, 2.5 }), bend("body", { lean, 0, 0 }),
    swing("neck", { 3, 0, 0 }, { times = 2 }), swing("head", { -3, 0, 0 }, { times = 2, lag = 0.15 }),
    wag(9, 1),
  }
end

local function held(target, turn)
  return turnKeys(target, { { 0, 0 }, { 0.22, turn }, { 0.78, turn }, { 1, 0 } })
end

local function flap(degrees, times)
  return {
    swing("wingR", { 0, 0, degrees }, { times = times }), swing("wingL", { 0, 0, -degrees }, { times = times }),
    swing("wingTipR", { 0, 0, degrees * 0.8 }, { times = times, lag = 0.15 }),
    swing("wingTipL", { 0, 0, -degrees * 0.8 }, { times = times, lag = 0.15 }),
    bob(WHOLE, { 0, -degrees / 120, 0 }, { times = times }),
  }
end

local function flight(seconds, degrees)
  return Clip { seconds = seconds, flap(degrees, 1), wag(6, 1) }
end

local function paddle(degrees, times)
  return {
    swing("armR", { 0, degrees, 8 }, { times = times }), swing("armL", { 0, -degrees, -8 }, { times = times }),
    swing("legR", { 0, degrees, 8 }, { times = times, lag = 0.3 }),
    swing("legL", { 0, -degrees, -8 }, { times = times, lag = 0.3 }),
    bob(WHOLE, { 0, 0.12, 0 }, { times = times }), wag(12, times),
  }
end

--- `resting` is what the limbs do while the animal stays where it is.
local function gait(resting, walk, run)
  local clips = {
    Idle = Clip { seconds = 5, resting, lookAbout() },
    Walk = walk,
    Run = run,
    Eat = Clip {
      seconds = 5, resting,
      held("body", { 4, 0, 0 }), held("neck", { 26, 0, 0 }), held("head", { -10, 0, 0 }),
      nod("jaw", { 14, 0, 0 }, { times = 10 }),
    },
    Roar = Clip {
      seconds = 2.5, resting,
      held("body", { -7, 0, 0 }), held("neck", { -8, 0, 0 }), held("head", { -20, 0, 0 }), held("jaw", { 30, 0, 0 }),
      swing("head", { 0, 7, 0 }, { times = 5 }),
    },
  }
  local controllers = {}
  for _, start in ipairs(STATES) do
    controllers[start] = AnimatorController {
      state(start) { clip = clips[start] },
      each(STATES, function(name) return name ~= start and state(name) { clip = clips[name] } end),
      each(STATES, function(name) return transition { to = name, trigger = name, fade = 0.25 } end),
    }
  end
  return controllers
end

local breathing = { pulse("body", { 0.02, 0.015, 0 }, { times = 2 }), wag(8, 2) }
local cruising = Clip { seconds = 4, paddle(24, 2), lookAbout() }

return {
  walking = gait(breathing, stride(1.3, 20, 0.1, 0), stride(0.55, 36, 0.35, 5)),
  flying = gait(flap(20, 4), flight(1.1, 28), flight(0.6, 36)),
  swimming = gait(paddle(12, 2), cruising, Clip { seconds = 0.9, paddle(32, 1) }),
}
