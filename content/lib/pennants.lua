-- Pennants that flutter. All are copies of one white model, so that they are drawn in one call.
local props = require "lib.props"

local pennant = Model { props.flag "ffffff" }

--- `places` are { position =, rotation =, scale =, tint = }; at scale 1 a pole is 4.5 tall.
return function(places)
  return object "Pennants" {
    copies(pennant, places, { static = false, shadow = false, shader = "Unlit" }),
    animate("props/flutter", { randomStart = true }),
  }
end
