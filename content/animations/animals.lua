-- Clips for models/animals.lua and for the sea creature.
local function walker(idle, walk)
  return AnimatorController { state "Idle" { clip = idle }, state "Walk" { clip = walk } }
end

local function swimming(seconds, stroke)
  return {
    seconds = seconds,
    swing("tail", { 0, stroke, 0 }), swing("tailTip", { 0, stroke * 1.4, 0 }, { lag = 0.2 }), swing("neck", { 2, -5, 0 }),
    swing("armR", { 0, stroke, 10 }), swing("armL", { 0, -stroke, -10 }),
    swing("legR", { 0, stroke, 8 }, { lag = 0.3 }), swing("legL", { 0, -stroke, -8 }, { lag = 0.3 }),
  }
end

local function held(name, angles)
  return turnKeys(name, { { 0, 0 }, { 0.2, angles }, { 0.75, angles }, { 1, 0 } })
end
local roar = Clip(with(swimming(2.2, 10), {
  loop = false, held("neck", { -20, 0, 0 }), held("head", { -16, 0, 0 }), held("jaw", { 38, 0, 0 }),
}))

return {
  hen = walker(
    Clip { seconds = 1.7, turnKeys("body", { { 0, 0 }, { 0.5, 0 }, { 0.6, { 55, 0, 0 } }, { 0.7, { 25, 0, 0 } }, { 0.8, { 55, 0, 0 } }, { 1, 0 } }) },
    Clip { seconds = 0.35, swing("legL", { 40, 0, 0 }), swing("legR", { -40, 0, 0 }), swing("body", { 4, 0, 8 }) }),
  person = walker("people/idle", "people/walk"),
  basking = Clip { seconds = 6, swing("tail", { 0, 16, 0 }, { times = 2 }), held("jaw", { -28, 0, 0 }) },
  seaCreature = AnimatorController {
    state "Idle" { clip = Clip(with(swimming(2, 16), { bob(WHOLE, { 0, 0.15, 0 }) })) },
    state "Roar" { clip = roar },
    state "Surface" { clip = roar },
    state "Moored" { clip = Clip(swimming(3.5, 6)) },
    transition { from = "Idle", to = "Roar", trigger = "Roar" },
    transition { from = "Roar", to = "Idle", exitTime = 1 },
    transition { to = "Surface", trigger = "ReleaseGuest" },
    transition { from = "Surface", to = "Moored", exitTime = 1 },
    transition { to = "Idle", trigger = "Idle" },
  },
}
