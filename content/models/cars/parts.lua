-- The moving pieces that the cars share. A wheel turns about y; a lid has its hinge along x.
local coachwork = require "models.cars.lib.coachwork"
local palette = require "lib.palette"

return {
  wheel = Model {
    lathe {
      sides = 8, paint = stripes { palette.white, palette.steel, width = 2 },
      { 0, -0.2 }, { 0.26, -0.19, paint = palette.black }, { 0.46, -0.15 }, { 0.46, 0.1 },
    },
  },
  -- White, to take the tint of its car.
  boot_lid = Model {
    box { position = { 0, 0, -0.33 }, size = { 1.6, 0.16, 0.66 }, taper = 0.88, paint = palette.white },
    box { position = { 0, 0.16, -0.5 }, size = { 0.5, 0.06, 0.1 }, paint = palette.steel },
  },
  windscreen = Model { coachwork.windscreen({ 0, 0, 0 }, palette.white, 18) },
}
