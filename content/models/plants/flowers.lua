-- What grows in the lawn: flowers, tufts, reeds and toadstools.

local foliage = require "models.plants.lib.foliage"
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local function blades(count, height, radius, color)
  return shapes.around(count, radius, function(index)
    return lathe {
      sides = 3, open = true, rotation = { 12 + index * 7 % 18, 0, 0 },
      paint = palette.shade(color, 1 + index % 2 * 0.12),
      { 0.13, 0 }, { 0, height * (1 - index % 3 * 0.16) },
    }
  end)
end

local function patch(colors)
  return Model {
    blades(5, 0.55, 0.3, palette.leaf),
    shapes.around(3, 0.48, function(index)
      return foliage.bloom({ 0, 0.28 + 0.08 * index, 0 }, 0.3, colors[(index - 1) % #colors + 1])
    end),
  }
end

local function toadstool(position, scale)
  return group {
    position = position, scale = scale,
    lathe { sides = 5, open = true, paint = palette.cream, { 0.22, 0 }, { 0.15, 0.6 } },
    shapes.dome {
      position = { 0, 0.55, 0 }, radius = 0.55, rows = 2, sides = 7, scale = { 1, 0.7, 1 }, paint = palette.red,
    },
    shapes.around(4, 0.28, shapes.cone {
      position = { 0, 0.85, 0 }, rotation = { 18, 0, 0 }, radius = 0.11, height = 0.05, sides = 4, open = true,
      paint = palette.white,
    }),
  }
end

return {
  red = patch { palette.red },
  yellow = patch { palette.yellow },
  white = patch { palette.white },
  mixed = patch { palette.pink, palette.purple, palette.white },
  tuft = Model { blades(5, 0.8, 0.14, palette.leafLight) },
  reeds = Model {
    blades(6, 1.7, 0.3, palette.leaf),
    shapes.around(3, 0.2, function(index)
      return lathe {
        sides = 4, open = true, rotation = { 4 * index, 0, 0 }, scale = 0.8 + 0.12 * index, paint = palette.leafDark,
        { 0.04, 0 }, { 0.04, 1.4, paint = palette.woodDark }, { 0.13, 1.55 }, { 0, 2.1 },
      }
    end),
  },
  lily = Model {
    lathe { sides = 7, arc = { 20, 340 }, open = true, paint = palette.leaf, { 0.8, 0.04 }, { 0, 0.08 } },
    foliage.bloom({ 0.1, 0.16, -0.2 }, 0.34, palette.pink),
  },
  toadstools = Model { toadstool({ 0, 0, 0 }, 1), toadstool({ 0.7, 0, 0.3 }, 0.6) },
  bed = Model {
    lathe {
      sides = 10, paint = palette.stone,
      { 1.7, 0 }, { 1.65, 0.35 }, { 1.4, 0.35, paint = palette.leafDark }, { 0, 0.7 },
    },
    shapes.around(8, 1.05, function(index)
      return foliage.bloom({ 0, 0.58, 0 }, 0.34, index % 2 == 0 and palette.red or palette.white)
    end),
    shapes.around(3, 0.36, foliage.bloom({ 0, 0.78, 0 }, 0.34, palette.yellow)),
  },
}
