-- The faces that follow a guest for ten seconds. The EmotionManager plays them and takes them back.
local effects = require "lib.effects"
local emitters = require "prefabs.effects.lib.emitters"

local SECONDS = 9.9
local FACE_SIZE = 2.3
-- Puts the tip of the face's balloon on the object.
local FACE_LIFT = 1.3

-- It pops up, throbs, and shrinks away.
local THROB = { 0, 1.2 }
for key = #THROB + 1, 58 do THROB[key] = key % 4 == 0 and 1.07 or 1 end
THROB[#THROB + 1] = 0

local function emotion(name, face, extra)
  local effect = effects.define {
    duration = SECONDS - 1.5,
    emitter(with({
      shape = "Fan", angle = 55, radius = 2.5, speed = { 1.5, 2.2 }, life = { 0.9, 1.2 },
      sizeOverLife = emitters.POP_AND_SHRINK,
    }, extra)),
    emitter {
      sprite = face, burst = 1, life = SECONDS, shape = "Fan", radius = FACE_LIFT, size = FACE_SIZE,
      sizeOverLife = THROB,
    },
  }
  return effect(name) { PositionConstraint {}, PositionConstrain {} }
end

return {
  angry = emotion("Angry", "effects/angry", { sprite = "effects/puff", rate = 2, size = 0.9, spin = { -60, 60 } }),
  happy = emotion("Happy", "effects/happy", { sprite = "effects/heart", rate = 1.5, size = 0.9, turn = { -20, 20 } }),
  scary = emotion("Scary", "effects/scared", { sprite = "effects/drop", rate = 2.5, size = 0.5, gravity = 5 }),
}
