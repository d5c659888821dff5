-- Leafy trees, trees in blossom and conifers.

local foliage = require "models.plants.lib.foliage"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local function round(color, seed)
  return {
    foliage.trunk(0.34, 3),
    foliage.clump({ 0, 3.9, 0 }, 1.8, color, seed),
    foliage.clump({ 1.2, 3.6, 0.6 }, 1.1, palette.shade(color, 0.93), seed + 1),
    foliage.clump({ -0.7, 4.8, -0.5 }, 1.05, palette.shade(color, 1.1), seed + 2),
  }
end

local function spreading(color, seed)
  return {
    foliage.trunk(0.42, 2.6),
    shapes.around(3, 0, function(index)
      local y = 3 + 0.25 * index
      return {
        shapes.rod { from = { 0, 1.4, 0 }, to = { 0, y, 1.5 }, radius = 0.2, sides = 3, paint = palette.trunk },
        foliage.clump({ 0, y, 1.45 }, 1.2, palette.shade(color, 0.9 + 0.03 * index), seed + index),
      }
    end),
    foliage.clump({ 0, 4.3, 0 }, 1.65, palette.shade(color, 1.06), seed),
  }
end

local function conifer(tiers, radius, color, top)
  return {
    foliage.trunk(0.3, 1.7),
    each(tiers, function(tier)
      local reach, y = radius * (1 - (tier - 1) / (tiers + 0.6)), 1.35 * tier
      local rise = 1.2 + reach * 0.4
      local profile = { { 0, y + 0.15 }, { reach, y }, { 0, y + rise } }
      if top then table.insert(profile, 3, { reach * 0.72, y + rise * 0.3, paint = top }) end
      return lathe {
        sides = 7, jitter = 0.06, seed = tier, rotation = tier * 25,
        paint = mottled { palette.shade(color, 0.85 + 0.45 * tier / tiers), amount = 0.04 },
        points = profile,
      }
    end),
  }
end

return {
  round = Model { round(palette.leaf, 1) },
  light = Model { round(palette.leafLight, 5) },
  dark = Model { round(palette.leafDark, 9) },
  spreading = Model { spreading(palette.leafLight, 13) },
  slim = Model {
    foliage.trunk(0.26, 1.6),
    lathe {
      sides = 7, jitter = 0.12, paint = mottled { palette.leaf },
      { 0, 1 }, { 1, 1.5 }, { 1.3, 2.7 }, { 1, 4.2 }, { 0.5, 5.4 }, { 0, 6 },
    },
  },
  fruit = Model {
    round(palette.leaf, 17),
    shapes.around(6, 0, function(index)
      local position = index % 2 == 0 and { 0, 4.1, 1.7 } or { 0, 4.8, 1.3 }
      return shapes.ball { position = position, radius = 0.26, sides = 4, rows = 3, paint = palette.orange }
    end),
  },
  blossom = Model { round(palette.blossom, 21) },
  blossom_spreading = Model { spreading(palette.blossom, 25) },
  conifer = Model { conifer(3, 1.9, palette.leafDark) },
  fir = Model { conifer(3, 1.9, palette.leaf, palette.moss) },
  fir_tall = Model { conifer(4, 2.2, palette.leafDark, palette.moss) },
  conifer_tall = Model { conifer(5, 2.2, palette.leafDark) },
}
