-- The seven islands as the island list shows them, each with its own sky, plants and dinosaur.
local curios = require "models.props.curios"
local bushes = require "models.plants.bushes"
local dinosaur = require "lib.dinosaur"
local fossils = require "models.props.fossils"
local palette = require "lib.palette"
local palms = require "models.plants.palms"
local postcard = require "models.islands.lib.postcard"
local rocks = require "models.props.rocks"
local shapes = require "lib.shapes"
local trees = require "models.plants.trees"

local flat, disc = postcard.flat, postcard.disc
--- Headings that show an animal's face and flank.
local LOOKS_LEFT, LOOKS_RIGHT = -118, 118

-- The sky -----------------------------------------------------------------------------------------------------------

local function sun(x, y, radius, color, halo)
  return { disc(x, y, radius * 1.35, halo, 1), disc(x, y, radius, color, 2) }
end

local function cloud(x, y, size, color)
  return each({ { -1.6, 0, 0.9 }, { -0.4, 0.55, 1.35 }, { 1, 0.25, 1.1 }, { 2.1, -0.1, 0.75 } }, function(puff)
    return disc(x + puff[1] * size, y + puff[2] * size, puff[3] * size, color or palette.white, 3)
  end)
end

--- Stars, snowflakes, leaves or petals all over the sky.
local function specks(count, size, tips, colors)
  local roll = dice(count)
  return each(count, function()
    local radius = size * roll(0.5, 1)
    local place = { roll(-30, 30), roll(0, 11), 0 }
    return group { position = place, flat(shapes.star(radius, radius / 2, tips), roll(colors), 4) }
  end)
end

--- A band of northern lights, which waves across the sky and changes colour on the way.
local function curtain(y, phase, from, to)
  local function hem(x) return y + 1.5 * math.sin(x * 0.17 + phase) end
  local function top(x) return hem(x) + 2 + 0.7 * math.sin(x * 0.41 + phase) end
  return each(61, function(index)
    local left, right = index - 31.5, index - 30.5
    local points = { { left, hem(left) }, { right, hem(right) }, { right, top(right) }, { left, top(left) } }
    return flat(points, palette.mix(from, to, index / 61), 1 + phase / 10)
  end)
end

local function rainbow(x, y, radius)
  return each({ "ff8f9e", "ffd98a", "a8f0b0", "9fd4ff", "d9b8ff" }, function(color, index)
    local points = {}
    for step = 0, 49 do
      local turn, reach = math.min(step, 49 - step) / 24 * math.pi, radius - 0.6 * (index + step // 25)
      points[step + 1] = { x + reach * math.cos(turn), y + reach * math.sin(turn) }
    end
    return flat(points, color, 1)
  end)
end

-- The land ----------------------------------------------------------------------------------------------------------

--- Models from rows { model, x, z, scale, heading }.
local function put(rows)
  return each(rows, function(row, index)
    return use(row[1]) { position = { row[2], 0, row[3] }, scale = row[4], rotation = row[5] or index * 70 }
  end)
end

local function mountain(x, z, radius, height, crater, top)
  return lathe {
    position = { x, 0, z }, sides = 9, jitter = 0.1, seed = height // 1, paint = mottled { palette.rock },
    { radius, 0 }, { radius * 0.62, height * 0.36 }, { radius * 0.34 + crater / 3, height * 0.7, paint = top },
    { crater, height }, { 0, height - crater / 4 },
  }
end

local function peak(x, z, radius, height) return mountain(x, z, radius, height, 0.1, palette.white) end

local function volcano(x, z, radius, height, smoke)
  return {
    mountain(x, z, radius, height, radius / 5, palette.lava),
    each(3, function(puff)
      return shapes.ball {
        position = { x + puff * puff * 0.45, height + puff * 0.85, z }, radius = 0.55 + puff * 0.28, paint = smoke,
      }
    end),
  }
end

return {
  cove = postcard.of {
    climate = "summer", sky = { "d8f6ff", "5cc4ff" },
    heavens = { sun(24, 7, 2.6, "ffe45c", "fff6c2"), cloud(-23, 7, 1.5), cloud(12, 8.5, 1), cloud(28, 1.5, 0.9) },
    scenery = {
      volcano(-8, 3, 7, 9, palette.white),
      put {
        { dinosaur.sauropod { head = 1.3 }, 7, -2, 0.9, LOOKS_LEFT },
        { palms.tall, -16, 1, 1.1 }, { palms.twin, 16, 3, 1.2 }, { palms.medium, -13, -3, 1 },
        { palms.short, 18, -1, 1 }, { trees.round, 1, 6, 1.1 }, { trees.blossom, 10, 6, 1 },
        { fossils.nest, -3, -5, 1.4 }, { bushes.red, -8, -5, 1.1 }, { bushes.light, 14, -4, 1 },
        { rocks.medium, -18, -2, 1 },
      },
    },
  },
  frost = postcard.of {
    climate = "frost", sky = { "eaf8ff", "8cc8f5" },
    heavens = { sun(-24, 7, 2.2, "fffbe0", "d5eeff"), cloud(22, 7.5, 1.4), specks(40, 0.45, 6, { palette.white }) },
    scenery = {
      peak(8, 4, 7.5, 12), peak(0, 5, 5.5, 8),
      put {
        { dinosaur.horned { color = palette.orange, head = 1.2 }, -6, -3, 1.1, LOOKS_RIGHT },
        { trees.fir_tall, -14, 3, 1.2 }, { trees.fir, -18, 0, 1.1 }, { trees.fir, -9, 6, 1.2 },
        { trees.fir_tall, 16, 1, 1.1 }, { trees.fir, 12, -3, 0.9 }, { curios.snowman, 5, -5, 1.7, 190 },
        { rocks.medium, 18, -2, 1 },
      },
    },
  },
  amber = postcard.of {
    climate = "amber", sky = { "fff0c2", "ffc46b" },
    heavens = {
      sun(23, 3.5, 3.6, "fffbe8", "ffeeb0"), cloud(-22, 8, 1.3, "fff6e0"),
      specks(22, 0.6, 5, { "f58a24", "dc502b" }),
    },
    scenery = put {
      { dinosaur.plated { color = palette.teal, head = 1.3 }, 2, -3.5, 1, LOOKS_LEFT },
      { trees.spreading, -8, 4, 1.9 }, { trees.round, 2, 6, 1.8 }, { trees.dark, 10, 4, 1.6 },
      { trees.light, 16, 1, 1.3 }, { trees.dark, -16, 1, 1.3 }, { curios.crystals, -11, -4, 1.6 },
      { curios.pumpkins, 12, -4.5, 1.5 }, { curios.crystals, 18, -2, 1 }, { bushes.round, -17, -3, 1 },
    },
  },
  blossom = postcard.of {
    climate = "blossom", sky = { "fff0f2", "ffb8dc" },
    heavens = {
      rainbow(18, -2, 12), cloud(-23, 7, 1.5), cloud(28, -0.3, 1.2), specks(26, 0.5, 5, { "ffffff", "ff7ab0" }),
    },
    scenery = put {
      { dinosaur.crested { color = palette.yellow, head = 1.25 }, -2, -3, 1.1, LOOKS_RIGHT },
      { trees.round, -11, 3, 1.8 }, { trees.blossom_spreading, -2, 6, 1.7 }, { trees.light, 9, 4, 1.5 },
      { palms.medium, -17, 0, 1.1 }, { palms.short, 16, 1, 1.2 }, { curios.coral, 10, -5, 1.7 },
      { curios.coral, -14, -4, 1.4 }, { bushes.white, 15, -3, 1.1 }, { curios.coral, 20, -3, 1.1 },
    },
  },
  aurora = postcard.of {
    climate = "aurora", sky = { "7a6fd6", "23246b" },
    heavens = {
      curtain(6.5, 0, "4ff0b0", "7ab8ff"), curtain(3, 2.4, "b98aff", "4fe0d0"), specks(34, 0.4, 4, { palette.white }),
    },
    scenery = {
      peak(-4, 4, 8, 13), peak(-12, 3, 5.5, 8), peak(3, 6, 5, 8),
      put {
        { dinosaur.sailback { color = palette.pink, head = 1.25 }, 7, -3, 1, LOOKS_LEFT },
        { trees.fir_tall, 15, 3, 1.2 }, { trees.fir, 18, 0, 1 }, { trees.fir, -17, -1, 1 },
        { trees.fir, 10, 6, 1.1 }, { curios.crystals, -10, -4.5, 1.7 }, { curios.crystals, -4, -6, 1 },
      },
    },
  },
  ember = postcard.of {
    climate = "ember", sky = { "ffd36b", "ff7a5c", "a8438f" },
    heavens = { sun(-24, -0.5, 4.2, "fff3b8", "ffdf8a"), cloud(-17, 8, 1.2, "ffa58f"), cloud(25, 5, 1.3, "ffb08a") },
    scenery = {
      volcano(6, 3, 9, 10, "6e6178"), volcano(15, 0, 4, 4.5, "8d8098"),
      put {
        { dinosaur.tyrant { color = palette.green }, -7, -3, 1, LOOKS_RIGHT },
        { palms.leaning, -16, 1, 1.2, -90 }, { palms.tall, -11, 5, 1.1 }, { trees.round, -3, 6, 1.1 },
        { curios.vent, 10, -5.5, 1.3 }, { fossils.skull, 2, -6, 0.8, 220 }, { rocks.large, -17, -3, 0.8 },
      },
    },
  },
  comet = postcard.of {
    climate = "comet", sky = { "d67ad9", "5a3fb0", "1c1a55" },
    heavens = {
      specks(48, 0.45, 4, { palette.white, palette.glow }), sun(-24, 6.5, 2.3, "e8e0ff", "8a74d6"),
      flat({ { 16.2, 7.4 }, { 30.5, 11.4 }, { 17.6, 4.2 } }, "6fe0f0", 4.3),
      flat({ { 16.6, 6.7 }, { 27, 10 }, { 17.4, 4.9 } }, "e0fbff", 4.6), disc(16.8, 5.8, 1.75, "fff3a8", 5),
    },
    scenery = put {
      { dinosaur.sauropod { color = palette.gold, accent = palette.pink, head = 1.3 }, -4, -2, 0.9, LOOKS_RIGHT },
      { curios.glowcap, -14, 2, 1.7 }, { curios.glowcap, 15, 1, 1.3 }, { trees.round, -7, 6, 1.4 },
      { trees.dark, 7, 6, 1.3 }, { curios.meteor, 8, -4, 2 }, { curios.crystals, -15, -4, 1.4 },
      { curios.crystals, 18, -2, 1.2 },
    },
  },
}
