-- What a hatching shows: each rarity's egg whole and broken, the nest, and the plinth that a figure turns on.
local palette = require "lib.palette"
local rarities = require "lib.rarities"
local shapes = require "lib.shapes"
local shell = require "models.eggs.lib.shell"

local BREAK = 1.85
local TEETH = 8
local TOOTH = 0.42

--- A glowing zigzag along the line where the egg will break, and a branch up or down from it.
local function crack(name, from, to)
  local roll = dice(from + 7)
  local STEP = 180 / TEETH
  local function line(angle, y, toAngle, toY, radius)
    local ends = { from = shell.point(angle, y, 0.02), to = shell.point(toAngle, toY, 0.02) }
    return shapes.rod(with(ends, { radius = 0.075, tip = radius, paint = "5a2a1e" }))
  end
  return part(name) {
    pivot = { 0, BREAK, 0 },
    each((to - from) // STEP, function(index)
      local angle, side = from + (index - 1) * STEP, index % 2 == 0 and 1 or -1
      local y = BREAK + side * TOOTH / 2
      return {
        line(angle, y, angle + STEP, BREAK - side * TOOTH / 2),
        index % 3 == 0 and line(angle, y, angle + roll(-14, 14), y + side * roll(0.45, 0.7), 0.01),
      }
    end),
  }
end

--- The jagged rim of a half that ends at `y`; the teeth point up for a `side` of 1, and down for -1.
local function teeth(look, y, side)
  local radius = shell.radius(y) * math.cos(math.pi / TEETH)
  local half = shell.radius(y) * math.sin(math.pi / TEETH)
  return shapes.around(TEETH, radius, shapes.plate {
    points = { { -half, y }, { half, y }, { 0, y + side * TOOTH } }, thickness = 0.1, paint = look.paint,
  })
end

local models = {}

for _, rarity in ipairs(rarities) do
  local look = shell.looks[rarity.name]
  models[rarity.name] = Model {
    shell.egg(look), crack("crack1", 90, 225), crack("crack2", 225, 360), crack("crack3", 0, 90),
  }
  models[rarity.name .. "_broken"] = Model {
    shell.egg(look, 0, BREAK - 0.2), teeth(look, BREAK - 0.2, 1),
    shapes.cylinder { position = { 0, BREAK - 0.2, 0 }, radius = 1.2, height = 0.02, sides = 12, paint = palette.glow },
    part "lid" { pivot = { 0, 2.5, 0 }, shell.egg(look, BREAK, shell.HEIGHT), teeth(look, BREAK, -1) },
  }
  models[rarity.name .. "_plinth"] = Model {
    lathe {
      sides = 20, paint = palette.gold,
      { 2.3, -0.62 }, { 2.3, -0.46, paint = palette.shade(rarity.glow, 0.7) }, { 2.1, -0.46 },
      { 2.1, -0.14, paint = palette.gold }, { 2.22, -0.14 }, { 2.22, 0 }, { 2.02, 0, paint = rarity.card }, { 0, 0 },
    },
    shapes.around(10, 2.08, shapes.ball { position = { 0, -0.3, 0 }, radius = 0.1, sides = 6, paint = palette.white }),
  }
end

local roll = dice(3)
models.nest = Model {
  lathe { sides = 12, paint = palette.woodDark, { 1.2, -0.55 }, { 1.9, -0.1 }, { 1.75, 0.2 }, { 0, -0.1 } },
  each(3, function(layer)
    return group {
      rotation = layer * 9,
      shapes.around(13, 1.45 + 0.18 * layer, function()
        local y = 0.25 * layer - 0.55
        return shapes.rod {
          from = { -0.85, y + roll(-0.16, 0.16), roll(-0.1, 0.1) },
          to = { 0.85, y + roll(-0.16, 0.16), roll(-0.1, 0.2) },
          radius = 0.13, tip = 0.07, paint = roll { palette.wood, palette.woodLight, palette.thatch },
        }
      end),
    }
  end),
  shapes.around(9, 1.3, function(index)
    return loft {
      sides = 4, smooth = 2, ridge = true, paint = index % 2 == 0 and palette.green or palette.lime,
      { 0, -0.5, 0, 0.1, 0.03 }, { 0, -0.35, 0.9, 0.48, 0.06 }, { 0, -0.5, 1.7, 0 },
    }
  end),
}

return models
