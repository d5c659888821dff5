-- Puts still models on the ground.
local planting = require "scenes.park.lib.planting"

local dressing = {}

--- The rotation that turns a model's front to the south, towards the camera.
dressing.SOUTH = -90

--- An object that shows the model `name` at x and z; plants sway.
function dressing.put(name, x, z, rotation, scale)
  return object(name:match "[^/]+$") {
    position = { x, 0, z }, rotation = rotation, scale = scale,
    planting.renderers(name, { { position = { 0, 0, 0 } } }),
  }
end

--- The same for a list of { name, x, z, rotation, scale }.
function dressing.all(rows)
  return each(rows, function(row) return dressing.put(table.unpack(row, 1, 5)) end)
end

return dressing
