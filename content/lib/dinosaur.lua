-- Dinosaurs of any colour and build: `dinosaur.tyrant { color = palette.green, head = 1.3 }` is a Model.
-- docs/modelling.md lists the plans, what they take, their parts and their clips.

local anatomy = require "lib.dinosaur.anatomy"
local palette = require "lib.palette"

local dinosaur = {
  --- For each plan, the place on its back where a rider sits, at scale 1.
  saddle = {},
}

local usual = { belly = palette.cream, stripes = 3, scale = 1, head = 1, neck = 1, girth = 1 }
local known = { color = true, accent = true, stripe = true, hat = true, load = true }
local gaits = {}

for _, family in ipairs { "grazers", "striders", "drifters" } do
  for name, kind in pairs(require("lib.dinosaur." .. family)) do
    dinosaur.saddle[name] = kind.saddle
    gaits[name] = kind.gait or "walking"
    dinosaur[name] = function(wishes)
      for wish in pairs(wishes or {}) do
        if not (usual[wish] or known[wish]) then error("a dinosaur has no \"" .. wish .. "\"", 2) end
      end
      local look = with(with(usual, { color = kind.color, accent = kind.accent }), wishes or {})
      return anatomy.assemble(look, with(kind.plan(look), { saddle = kind.saddle }))
    end
  end
end

--- The animator for a plan, given by its name. It starts in `state`, or else "Idle"; `options` are further fields.
function dinosaur.animator(plan, state, options)
  local gait = gaits[plan] or error("there is no body plan \"" .. plan .. "\"", 2)
  local controller = "dinosaurs/" .. gait .. "/" .. (state or "Idle")
  return Animator(with({ controller = controller, randomStart = true }, options or {}))
end

return dinosaur
