-- The land, the sea round it and the lake in it.
local layout = require "lib.layout"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local land = Model {
  extrude(with(layout.coast, {
    paint = palette.grass,
    rings = {
      { grow = 0.25, y = -0.45, paint = palette.shade(palette.grass, 0.75) },
      { grow = layout.BEACH - 1.2, y = -0.7, paint = palette.sand },
      { grow = layout.BEACH + 0.8, y = layout.SEA_LEVEL - 0.2, paint = palette.shade(palette.sand, 0.95) },
    },
  })),
}

local lakeBed = layout.places.lake
local BANK = 1.3
local lakeShore = { points = shapes.circle({ lakeBed.depth / 2 - BANK, lakeBed.width / 2 - BANK }, 9), smooth = 4 }

local function water(name, setter, shape)
  return object(name) { model(Model { shape }, { shadow = false }), SwitchMaterialRuntime { waterSetter = setter } }
end

return object "Island" {
  object "Land" { model(land, { static = true, shadow = false }) },
  object "Ocean settings" { tag = "OceanSetter", WaterSettings {} },
  object "Lake settings" { tag = "LakeSetter", WaterSettings { bandStarts = { 2, 4.5, 9 }, foamWidth = 0.4, waveSize = 0.25 } },
  with(water("Ocean", "Ocean", sea(with(layout.coast, { grow = layout.BEACH }))), { position = { 0, layout.SEA_LEVEL, 0 } }),
  object "Lake" {
    position = { lakeBed.x, 0.02, lakeBed.z },
    model(Model { extrude(with(lakeShore, { grow = BANK, paint = palette.sand })) }, { static = true, shadow = false }),
    with(water("Water", "Lake", lake(with(lakeShore, {}))), { position = { 0, 0.04, 0 } }),
  },
}
