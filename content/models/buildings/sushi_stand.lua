-- A counter under a tiled roof, with a giant piece of sushi on the ridge.
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local SALMON, SEAWEED = "ff8a5c", "24493f"

local function nigiri(position, scale)
  return group {
    position = position, scale = scale,
    box { size = { 2.2, 0.8, 1.1 }, bevel = 0.3, paint = palette.white },
    loft {
      sides = 6, paint = bands { SALMON, "ffd0b5", SALMON },
      points = each(10, function(index)
        local x = (index - 5.5) * 0.3
        return { x, 1 - x * x * 0.2, 0, 0.68 - x * x * 0.12, 0.22 }
      end),
    },
    box { position = { 0, -0.02, 0 }, size = { 0.5, 1.28, 1.4 }, bevel = 0.15, paint = SEAWEED },
  }
end

local function roll(position)
  return lathe {
    position = position, sides = 7, paint = SEAWEED,
    { 0.24, 0 }, { 0.24, 0.28, paint = palette.white }, { 0.1, 0.3, paint = SALMON }, { 0, 0.3 },
  }
end

return Model {
  box { size = { 5, 0.15, 4.8 }, bevel = 0.06, paint = palette.woodLight },
  box { position = { 0, 0, 1 }, size = { 4.2, 1.05, 0.9 }, bevel = 0.08, paint = palette.red },
  box { position = { 0, 1.05, 1.1 }, size = { 4.5, 0.14, 1.3 }, bevel = 0.05, paint = palette.cream },
  box { position = { 0, 0, -1.9 }, size = { 4.2, 3.3, 0.4 }, paint = palette.cream },
  roll { -1.6, 1.19, 1.3 }, roll { -1, 1.19, 1.4 }, nigiri({ 1.2, 1.19, 1.35 }, 0.36),
  mirror {
    each({ -1.9, 0.5 }, function(z)
      return shapes.cylinder { position = { 2.1, 0, z }, radius = 0.15, height = 3.4, sides = 6, paint = palette.red }
    end),
    lathe {
      position = { 2.35, 2.1, 1 }, sides = 7, paint = bands { palette.gold, palette.red, palette.red, palette.gold },
      { 0.15, 0 }, { 0.3, 0.1 }, { 0.42, 0.45 }, { 0.3, 0.8 }, { 0.1, 0.95 },
    },
  },
  shapes.row(3, { -1.4, 0.15, 2.15 }, { 1.4, 0.15, 2.15 },
    lathe {
      sides = 6, paint = palette.woodDark, { 0.1, 0 }, { 0.1, 0.45, paint = palette.red }, { 0.34, 0.5 }, { 0.3, 0.62 },
      { 0, 0.65 },
    }),
  box { position = { 0, 3.3, -0.9 }, size = { 5.4, 0.3, 3.5 }, taper = { 0.85, 0.75 }, paint = palette.navy },
  shapes.roof { position = { 0, 3.6, -0.9 }, size = { 4.6, 0.8, 2.6 }, hip = 0.3, paint = palette.roofs.blue.snowy },
  shapes.row(5, { -1.7, 2.75, 0.62 }, { 1.7, 2.75, 0.62 }, function(index)
    return box { size = { 0.78, 0.55, 0.05 }, paint = index % 2 == 0 and palette.white or palette.red }
  end),
  nigiri({ 0, 4.25, -0.9 }, 1.1),
}
