-- A pennant in each accent colour.

local palette = require "lib.palette"
local props = require "lib.props"

local flags = {}
for _, color in ipairs { "red", "orange", "yellow", "green", "blue", "purple" } do
  flags[color] = Model { props.flag(palette[color]) }
end
return flags
