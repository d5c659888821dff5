-- Each body plan in its own colours, and two young ones.

local dinosaur = require "lib.dinosaur"
local palette = require "lib.palette"

return {
  sauropod = dinosaur.sauropod(),
  tyrant = dinosaur.tyrant(),
  raptor = dinosaur.raptor(),
  horned = dinosaur.horned(),
  plated = dinosaur.plated(),
  armoured = dinosaur.armoured(),
  crested = dinosaur.crested(),
  sailback = dinosaur.sailback(),
  flyer = dinosaur.flyer(),
  swimmer = dinosaur.swimmer(),
  young_sauropod = dinosaur.sauropod {
    color = palette.green, accent = palette.yellow, scale = 0.4, head = 1.6, neck = 0.6,
  },
  young_horned = dinosaur.horned { color = palette.pink, scale = 0.4, head = 1.3 },
}
