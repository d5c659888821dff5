-- What the developer's view of the graphs is drawn with. Both are white, to be tinted.
local shapes = require "lib.shapes"

local WHITE = "ffffff"

return {
  -- One across.
  ball = Model { shapes.ball { radius = 0.5, sides = 6, paint = WHITE } },
  -- One long, from its object towards +z.
  line = Model { box { size = { 0.1, 0.2, 1 }, position = { 0, 0, 0.5 }, paint = WHITE } },
}
