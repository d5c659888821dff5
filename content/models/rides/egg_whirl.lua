-- The Egg Whirl's cups, turntable, nest and yard, each for the three model levels. All are centred on the nest.
local fairground = require "models.rides.lib.fairground"
local foliage = require "models.plants.lib.foliage"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local size = require("models.rides.lib.measures").whirl

local polar = fairground.polar
local LILAC = "dcbcff"
local straw = mottled { palette.thatch, amount = 0.16 }

local cup = Model { group { scale = size.cupRadius, fairground.shell(palette.white, palette.white, 10) } }

--- The cup's bench, spots and saucer: white, to be tinted.
local function lining(level)
  return Model {
    paint = palette.white,
    lathe {
      sides = 10, { 0.9, 0.3 }, { 1.85, 0.7 }, { 2.15, 1.35 }, { 1.9, 0.95 }, { 1, 0.95 }, { 1, 0.65 }, { 0, 0.65 },
    },
    shapes.around(10, size.cupRadius * 0.93, function(index)
      return shapes.cone {
        position = { 0, 0.95 + index % 2 * 0.15, 0 }, rotation = { 112, 0, 0 }, radius = 0.2 + index % 2 * 0.12,
        height = 0.12, sides = 6,
      }
    end),
    lathe { sides = 12, { 1.3, 0 }, { 2.1 + level * 0.12, 0.2 } },
  }
end

local DECKS = {
  { floor = stripes { "ffd98a", "f5bf62" }, rim = palette.purple },
  { floor = stripes { "ffd9ea", LILAC }, rim = stripes { palette.purple, palette.pink } },
  { floor = stripes { palette.purple, palette.pink }, rim = palette.gold },
}

local function turntable(level)
  local look, radius = DECKS[level], size.deckRadius
  return Model {
    lathe {
      sides = 24, paint = look.rim,
      { radius, -0.45 }, { radius, 0 }, { radius - 0.6, 0, paint = look.floor }, { 0, 0 },
    },
    level > 1 and shapes.around(24, radius - 0.3, fairground.bulb({ 0, 0.12, 0 }, 0.22)),
    -- Where a cup is yet to come its egg lies unhatched; later the riders hold on to it.
    shapes.around(4, size.cupRing, function(index)
      return {
        shapes.torus { radius = 0.85, thickness = 0.25, rows = 3, sides = 8, position = { 0, 0.1, 0 }, paint = straw },
        group { scale = 1.9, props.egg(palette.white, palette.accents[index + 2]) },
      }
    end),
    group {
      rotation = 45,
      shapes.around(4, radius - 1.6, function(index)
        if level > 1 then return use(Model { fairground.hatchling(palette.accents[index + 1]) }) { scale = 0.8 } end
        return foliage.rosette {
          count = 6, length = 1.2, width = 0.3, rise = 0.7, tip = 0.3, color = palette.leaf, seed = index,
        }
      end),
    },
  }
end

local function pedestal(level)
  local top = size.nestTop[level]
  if level == 1 then
    return shapes.cylinder { radius = 2.3, top = 2, height = top, paint = mottled { palette.trunk } }
  end
  local candy = stripes { palette.white, level == 3 and palette.gold or palette.purple }
  return lathe {
    sides = 12, paint = palette.pink,
    { 2.5, 0 }, { 2.5, 1.4, paint = candy }, { 1.6, 1.7 }, { 1.2, top - 0.8, paint = palette.purple }, { 2.3, top },
  }
end

local function nest(level)
  local top = size.nestTop[level]
  return Model {
    pedestal(level),
    group {
      position = { 0, top, 0 },
      shapes.torus { radius = 2, thickness = 0.62, rows = 5, jitter = 0.05, paint = straw },
      shapes.around(12, 2.2, function(index)
        local y = index % 3 * 0.2
        return shapes.rod {
          from = { -1, y, 0.3 }, to = { 0.9, 0.6 - y, 0 }, radius = 0.09, sides = 3, paint = palette.wood,
        }
      end),
      level == 1 and part "egg" { scale = 3.9, props.egg(palette.cream, palette.purple) },
      level > 1 and group { rotation = -105, scale = level == 3 and 1.9 or 1.6, fairground.hatchling(palette.lime) },
      level == 3 and part "halo" {
        position = { 0, 0.6, 0 },
        shapes.around(6, 3.3, {
          shapes.rod { from = { 0, -0.8, -1.2 }, to = { 0, 0.1, 0 }, radius = 0.1, sides = 3, paint = palette.white },
          group { scale = 1.2, props.egg(palette.gold, palette.white) },
        }),
      },
    },
  }
end

local function ring(inner, outer, y, paint)
  return lathe { sides = 32, open = true, paint = paint, { outer, y }, { inner, y } }
end

local function arc(radius, from, to, count, y)
  return each(count, function(index) return polar(radius, from + (to - from) * (index - 1) / (count - 1), y) end)
end

--- Great painted eggs stand behind the grandest whirl.
local function backdrop()
  return each({ palette.sky, palette.yellow, palette.pink, palette.gold, palette.pink, palette.yellow, palette.sky },
    function(color, index)
      local height = 7.6 - math.abs(index - 4) * 1.1
      return group {
        position = polar(13.2, 34 + index * 14), rotation = index * 50,
        shapes.cylinder { radius = 1.4, top = 1, height = 1, paint = palette.purple },
        group {
          position = { 0, 0.8, 0 }, scale = { height * 0.72, height * 0.8, height * 0.72 },
          props.egg(color, palette.white),
        },
        shapes.plate {
          position = { 0, height * 0.8 + 1.4, 0 }, rotation = { 35, 70 - index * 50, 0 },
          points = shapes.star(0.8, 0.38),
          thickness = 0.25, paint = palette.yellow,
        },
      }
    end)
end

local function yard(level)
  local track, deck = size.track, size.deckRadius
  local railing = each(arc(track + 1.9, -68, 222, 24), function(point) return { point[1], point[3] } end)
  return Model {
    ring(deck, track + 1.9, 0.1, level == 1 and palette.edging or palette.purple),
    ring(track - 1.5, track + 1.5, 0.13, level == 3 and stripes { palette.cream, "ffd9ea" } or palette.sand),
    shapes.around(18, track, function(index)
      return use "props/fossils/footprint" { position = { 0, 0.13, index % 2 - 0.5 }, rotation = 90, scale = 0.6 }
    end),
    lathe {
      sides = 24, paint = level == 1 and mottled { palette.stone } or stripes { palette.white, LILAC },
      { deck + 0.7, 0 }, { deck + 0.6, 0.45 }, { deck - 0.1, 0.45 },
    },
    props.fence(with(railing, level == 1 and { spacing = 3 } or { style = "rope", color = palette.pink, spacing = 3 })),
    level == 2 and fairground.garland(arc(track + 1.9, 10, 170, 6, 6), palette.purple),
    level == 3 and {
      backdrop(),
      fairground.garland(arc(track + 1.9, -40, 32, 3, 5.5), palette.purple),
      fairground.garland(arc(track + 1.9, 148, 215, 3, 5.5), palette.purple),
    },
  }
end

local models = {
  cup = cup,
  hatchling = Model { fairground.hatchling(palette.sky) },
  great_egg = Model {
    shapes.cylinder { radius = 1.6, top = 1.3, height = 0.7, paint = palette.stone },
    group { position = { 0, 0.6, 0 }, scale = 4, props.egg(palette.gold, palette.white) },
  },
}
for level = 1, 3 do
  models["lining_" .. level] = lining(level)
  models["turntable_" .. level] = turntable(level)
  models["nest_" .. level] = nest(level)
  models["yard_" .. level] = yard(level)
end
return models
