-- The small models that particle systems throw about. Each is about 1 wide and centred, and white unless it has
-- a colour of its own.
local shapes = require "lib.shapes"

return {
  puff = Model { shapes.ball { radius = 0.5, sides = 8, rows = 5, jitter = 0.05, paint = "ffffff" } },
  confetti = Model { box { size = { 1, 0.06, 0.6 }, paint = "ffffff" } },
  coin = Model {
    lathe {
      sides = 8, paint = "ffb020",
      { 0, -0.06 }, { 0.34, -0.06, paint = "ffd23f" }, { 0.5, -0.1 }, { 0.5, 0.1 }, { 0.34, 0.06, paint = "ffb020" },
      { 0, 0.06 },
    },
  },
}
