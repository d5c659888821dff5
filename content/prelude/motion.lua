-- Clips, animators and tweens. docs/animation.md shows them at work.

-- For the `loops` of a TweenAnimation.
FOR_EVER = -1

local track = record "track"
local namedState = record "state"

-- A track's target is the name of a model's part, WHOLE for the whole model, or `child "Path"` for an object.
WHOLE = ""

function child(path)
  return { object = path }
end

local function aimed(target, fields, options)
  return track(with(with(fields, type(target) == "table" and target or { part = target }), options or {}))
end

local function form(channel, shape)
  return function(target, amount, options)
    return aimed(target, { channel = channel, form = shape, amount = amount }, options)
  end
end

local function keyed(channel)
  return function(target, keys, options)
    return aimed(target, { channel = channel, form = "Keys", keys = keys }, options)
  end
end

-- Each is (target, { x, y, z }, options). The options: `times` per cycle of the clip, and `lag`, a share of its cycle.
swing = form("Rotation", "Wave") -- degrees to either side
nod = form("Rotation", "Hop") -- degrees to one side and back
spin = form("Rotation", "Spin") -- degrees in each cycle
bend = form("Rotation", "Hold") -- degrees, held
bob = form("Position", "Wave") -- units to either side
hop = form("Position", "Hop") -- units to one side and back
shift = form("Position", "Hold") -- units, held
pulse = form("Scale", "Wave") -- 0.05 is from 95 to 105 per cent
resize = form("Scale", "Hold") -- a factor, held; 0 hides

-- Each is (target, { { share of the clip, { x, y, z } }, ... }, options), with the further option `ease`.
turnKeys = keyed "Rotation"
moveKeys = keyed "Position"
scaleKeys = keyed "Scale"

-- state "Run" { clip =, speed =, speedParameter = }
function state(name)
  return function(fields)
    return namedState(with({ name = name }, fields))
  end
end

-- transition { from =, to =, trigger =, when =, above =, below =, exitTime =, fade = }
transition = record "transition"

-- An animator that plays one clip for ever, out of step with its copies. `clip` is a Clip or its name below
-- animations/; the options are the animator's fields.
function animate(clip, options)
  local controller = AnimatorController { state "Idle" { clip = clip } }
  return Animator(with({ controller = controller, randomStart = true }, options or {}))
end
