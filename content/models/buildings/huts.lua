-- The homes and shops of the waterside folk.
local palette = require "lib.palette"
local shapes = require "lib.shapes"
local waterside = require "lib.waterside"

local function fishRack(position)
  return group {
    position = position,
    mirror { shapes.rod { from = { 1.2, 0, 0 }, to = { 1.2, 2, 0 }, radius = 0.08, sides = 4, paint = palette.woodDark } },
    shapes.rod { from = { -1.3, 1.9, 0 }, to = { 1.3, 1.9, 0 }, radius = 0.06, sides = 4, paint = palette.woodDark },
    shapes.row(3, { -0.7, 1.3, 0 }, { 0.7, 1.3, 0 }, function(index)
      return group { rotation = { 90, 90, 0 }, waterside.fish(palette.accents[index * 2 - 1]) }
    end),
  }
end

local lifebelt = shapes.torus {
  position = { 1.05, 1.6, 1.95 }, rotation = { 90, 0, 0 }, radius = 0.62, thickness = 0.18,
  paint = stripes { palette.red, palette.white },
}

return {
  fish_store = Model {
    waterside.hut {
      wall = "8fd8f0", roof = palette.navy, fishRack { 4.2, 0, 1.2 },
      group { position = { 0, 5.6, 0 }, rotation = { -12, 90, 0 }, scale = 3.6, waterside.fish(palette.orange) },
    },
  },
  chicken_shop = Model {
    waterside.hut {
      wall = palette.red, roof = palette.thatch,
      use "animals/white_hen" { position = { 0, 4.3, 0 }, rotation = 70, scale = 2 },
    },
  },
  keeper_hut = Model {
    waterside.hut {
      wall = palette.wood, roof = "6fbf4a",
      use "props/fossils/skull" { position = { 0, 4.5, 0 }, scale = 0.55 },
      use "props/furniture/barrel" { position = { 3.3, 0, 1 } },
    },
  },
  boat_house = Model { waterside.hut { wall = palette.white, roof = palette.red, lifebelt, fishRack { -4.2, 0, 0.6 } } },
}
