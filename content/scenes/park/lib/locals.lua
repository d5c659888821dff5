-- What the scenes of the island's people are put together from.
local effects = require "lib.effects"
local palette = require "lib.palette"
local tapSign = require "lib.tap_sign"

local locals = {}

--- Buildings face the camera.
locals.FACING = 270

--- Someone of models/people/locals.lua, moved by the component `mover`. Items of `fields` are what they carry.
function locals.walker(name, look, mover, fields)
  return object(name)(with({
    rotation = locals.FACING, mover, model("people/locals/" .. look), Animator { controller = "animals/person" },
    WalkerAnimation {}, object "Bubble" { position = { 0, 2.6, 0 } },
  }, fields))
end

--- A prop that the story shows when its time comes.
function locals.prop(name, modelName, position, scale)
  return object(name) { active = false, position = position, scale = scale, model(modelName) }
end

--- Where a walker holds a prop.
locals.IN_HANDS = { 0, 0.6, 0.6 }

--- The hut of a scene. A tap on it or on its sign calls `operation` of the object `scene`; "Reward" marks where the
--- money rises.
function locals.hut(modelName, position, scene, operation, icon)
  return object "Hut" {
    position = position,
    BoxCollider { center = { 0, 5, 0 }, size = { 6, 10, 6 } },
    EventTrigger { click = action(scene, operation) },
    object "Building" { rotation = locals.FACING, model("buildings/huts/" .. modelName, { static = true }) },
    icon ~= nil and tapSign("Sign", icon, { position = { 0, 9, 0 } }),
    effects.money "Reward" { position = { 0, 6, 0 } },
  }
end

--- A trodden path through { x, y, z } points.
function locals.trail(points)
  return sweep {
    path = points, open = true, step = 1.5, profile = { { -0.8, 0.015 }, { 0.8, 0.015 } }, paint = palette.sand,
  }
end

return locals
