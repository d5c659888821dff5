-- The homes and shops of the waterside folk. Each has its door at x = -1, and is seen from the front and from -x.
local joinery = require "models.buildings.lib.joinery"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local waterside = require "lib.waterside"

local WIDTH, EAVES, DEPTH = 4.5, 2.7, 3.5
local FRONT = DEPTH / 2 + 0.05

local function cottage(wall, door)
  return {
    joinery.boardWalls(WIDTH, EAVES, DEPTH, wall), joinery.framed({ -1, 1.2, FRONT }, 0, 1.4, 2.3, door),
    joinery.framed({ -WIDTH / 2 - 0.05, 1.5, 0 }, 90, 1.2, 1.2),
  }
end

local function fishRack(position)
  return group {
    position = position, paint = palette.woodDark,
    mirror { shapes.rod { from = { 1.2, 0, 0 }, to = { 1.2, 2.2, 0 }, radius = 0.1, sides = 4 } },
    shapes.rod { from = { -1.3, 2.1, 0 }, to = { 1.3, 2.1, 0 }, radius = 0.08, sides = 4 },
    shapes.row(3, { -0.7, 1.3, 0 }, { 0.7, 1.3, 0 }, function(index)
      return group { rotation = { 90, 90, 0 }, scale = 1.4, waterside.fish(palette.accents[index * 2 - 1]) }
    end),
  }
end

local fishStore = Model {
  cottage("8fd8f0", palette.navy), fishRack { 4.3, 0, 1.2 },
  joinery.tiledRoof {
    position = { 0, EAVES + 0.1, -0.1 }, size = { 5.3, 1.3, 3.8 }, tiles = palette.roofs.blue, gable = palette.white,
  },
  joinery.awning({ 1.1, 2.6, FRONT }, 0, 2.6, palette.orange),
  box { position = { 1.2, 0, 2.9 }, size = { 2.3, 0.8, 1.1 }, taper = 1.1, paint = palette.wood },
  box { position = { 1.2, 0.8, 2.9 }, size = { 2.3, 0.1, 1 }, paint = palette.glass },
  shapes.row(4, { 0.4, 1, 2.9 }, { 2, 1, 2.9 }, function(index)
    return group { rotation = { 0, 15, 90 }, waterside.fish(palette.accents[index]) }
  end),
  mirror { shapes.rod { from = { 0.7, 4, -0.1 }, to = { 0.7, 5.2, -0.3 }, radius = 0.08, paint = palette.iron } },
  group {
    position = { 0, 5.7, -0.4 }, rotation = { -35, 0, 0 },
    group { rotation = { -10, -90, 0 }, scale = 4, waterside.fish(palette.orange) },
  },
}

local function bale(position, heading)
  return group {
    position = position, rotation = heading,
    box { size = { 1.5, 0.8, 0.9 }, bevel = 0.14, paint = mottled { palette.thatch } },
    mirror { box { position = { 0.35, 0, 0 }, size = { 0.09, 0.82, 0.93 }, paint = palette.woodDark } },
  }
end

local barn = Model {
  cottage(palette.red, palette.woodDark),
  joinery.tiledRoof {
    position = { 0, EAVES + 0.1, -0.1 }, rotation = 90, size = { 4.2, 1.8, 5.2 }, tiles = palette.roofs.thatch,
    gable = palette.cream,
  },
  joinery.framed({ 0, 3.45, FRONT + 0.05 }, 0, 1, 1, palette.woodDark),
  box { position = { 1.1, 0.7, FRONT + 0.2 }, size = { 1.8, 0.4, 0.5 }, paint = palette.thatch },
  shapes.row(3, { 0.55, 1, FRONT + 0.25 }, { 1.65, 1, FRONT + 0.25 },
    group { scale = 0.65, props.egg(palette.white, palette.woodLight) }),
  use "animals/white_hen" { position = { 0, 4.8, 0.6 }, rotation = -70, scale = 2.1 },
  bale({ -3.4, 0, 0.9 }, 80), bale({ -3.5, 0, -0.7 }, 97), bale({ -3.4, 0.8, 0.1 }, 86),
}

local function thatch(radius, y, paint)
  return lathe {
    sides = 12, jitter = 0.06, seed = y // 1, paint = stripes { paint, palette.shade(paint, 0.88) },
    { radius - 0.15, y }, { radius, y + 0.15 }, { math.max(0.2, radius - 1.5), y + 1.2 },
  }
end

local keeperHut = Model {
  shapes.cylinder { radius = 2.7, height = 0.25, bevel = 0.08, sides = 12, paint = palette.wood },
  shapes.around(20, 2, function(index)
    return shapes.cylinder {
      radius = 0.36, height = 3.1, sides = 5, open = true,
      paint = palette.shade(palette.woodLight, 1 - index % 3 * 0.07),
    }
  end),
  group { rotation = -24, joinery.framed({ 0, 1.2, 2.35 }, 0, 1.5, 2.3, palette.woodDark) },
  group { rotation = 28, joinery.framed({ 0, 1.6, 2.35 }, 0, 1, 1) },
  thatch(2.9, 2.9, palette.roofs.thatch.bare), thatch(2.2, 3.6, palette.roofs.thatch.snowy),
  thatch(1.4, 4.4, palette.roofs.thatch.snowy),
  each({ -55, 55 }, function(lean)
    return group { position = { 0, 5.8, 0 }, rotation = { lean, 75, 0 }, props.bone(2.2) }
  end),
  use "props/fossils/skull" { position = { -0.7, 3.4, 1.5 }, rotation = -24, scale = 0.65 },
  use "props/furniture/barrel" { position = { 3.3, 0, 1 } },
  group { position = { 3.3, 0.9, 1 }, scale = 1.3, waterside.catch() },
}

local beacon = lathe {
  position = { -3, 0, -0.9 }, sides = 10, paint = bands { palette.red, palette.white },
  { 1.35, 0 }, { 1.25, 1.1 }, { 1.15, 2.2 }, { 1.05, 3.3 }, { 0.95, 4.4 }, { 0.88, 5.3, paint = palette.navy },
  { 1.3, 5.5 }, { 1.3, 5.75, paint = palette.white }, { 0.7, 5.75, paint = stripes { palette.glow, palette.yellow } },
  { 0.7, 7, paint = palette.red }, { 1, 7 }, { 0.15, 7.8, paint = palette.gold }, { 0, 8.3 },
}

local boatHouse = Model {
  cottage(palette.white, palette.blue), beacon, fishRack { -4.4, 0, 1.6 },
  joinery.tiledRoof {
    position = { 0, EAVES + 0.1, -0.1 }, size = { 5.3, 1.4, 3.9 }, tiles = palette.roofs.red, gable = palette.white,
  },
  shapes.torus {
    position = { 1.05, 1.4, FRONT + 0.15 }, rotation = { 90, 0, 0 }, radius = 0.6, thickness = 0.2,
    paint = stripes { palette.red, palette.white },
  },
  box { position = { 1.5, 3.4, -0.8 }, size = { 0.7, 1.6, 0.7 }, bevel = 0.08, paint = palette.stone },
}

return { fish_store = fishStore, chicken_shop = barn, keeper_hut = keeperHut, boat_house = boatHouse }
