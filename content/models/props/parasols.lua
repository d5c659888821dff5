-- A parasol in each accent colour.

local palette = require "lib.palette"
local props = require "lib.props"

local parasols = {}
for _, color in ipairs { "red", "orange", "yellow", "green", "blue", "purple" } do
  parasols[color] = Model { props.parasol(palette[color]) }
end
return parasols
