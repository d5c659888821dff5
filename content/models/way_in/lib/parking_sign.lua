-- A white P on blue, 2 wide, centred and facing +z.
local lettering = require "models.way_in.lib.lettering"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

return function(fields)
  return group(with(fields, {
    shapes.plate { points = shapes.rectangle(2, 2), round = 0.4, thickness = 0.16, paint = palette.white },
    shapes.plate { points = shapes.rectangle(1.74, 1.74), round = 0.3, thickness = 0.22, paint = palette.blue },
    lettering("P", { position = { 0, 0, 0.08 }, paint = palette.white }),
  }))
end
