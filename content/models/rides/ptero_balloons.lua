-- The Ptero Balloons' craft, landing pads and eyrie, each for the three model levels.
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local size = require("models.rides.lib.measures").balloon

local GORES = 12
local ENVELOPE = { { 0.3, 0 }, { 0.7, 0.6 }, { 0.98, 1.15 }, { 0.96, 1.6 }, { 0.62, 2.03 }, { 0, 2.2 } }

--- Every other panel of the envelope, beginning with the first or the second.
local function gores(level, first)
  local width = 360 / GORES
  return group {
    position = { 0, size.ropes, 0 }, scale = size.radius[level], rotation = (first - 1) * width,
    shapes.around(GORES // 2, 0, lathe {
      points = ENVELOPE, sides = 1, arc = { 0, width }, open = true, paint = palette.white,
    }),
  }
end

--- The basket, the ropes and the white half of the envelope.
local function craft(level)
  local radius, trim = size.radius[level], ({ palette.woodDark, palette.sky, palette.gold })[level]
  local belt = size.ropes + radius * 1.2
  return Model {
    lathe {
      sides = 10, scale = { 1.2, 1, 1.2 }, paint = checks { palette.woodLight, palette.wood },
      { 1.3, 0 }, { 1.62, 0.5 }, { 1.7, 1, paint = trim }, { 1.85, 1.2 }, { 1.55, 1.2, paint = palette.thatch },
      { 1.5, 0.65 }, { 0, 0.65 },
    },
    group {
      rotation = 45,
      shapes.around(4, 0, {
        shapes.rod {
          from = { 0, 1.1, 2.05 }, to = { 0, size.ropes + 0.3, radius * 0.4 }, radius = 0.06, sides = 3,
          paint = palette.cream,
        },
        level > 1 and fairground.bulb({ 0, 0.6, 2.25 }, 0.36, trim),
      }),
    },
    props.flame({ 0, size.ropes - 1, 0 }, 1.2),
    gores(level, 1),
    level > 1 and shapes.torus { position = { 0, belt, 0 }, radius = radius, thickness = 0.14, rows = 3, paint = trim },
    level == 3 and shapes.around(GORES // 2, radius, shapes.plate {
      position = { 0, belt + 0.2, 0.1 }, points = shapes.star(0.6, 0.3, 4), thickness = 0.15, paint = palette.gold,
    }),
  }
end

local function pads(level)
  local deck = ({ palette.woodLight, palette.cream, palette.white })[level]
  local edge = ({ palette.wood, palette.sky, palette.gold })[level]
  return Model {
    box { position = { size.padLine, 0, 0 }, size = { 2.6, size.deck - 0.2, 20 }, paint = edge },
    box { position = { size.padLine - 2.5, 0, 0 }, size = { 4, 0.25, 2.4 }, paint = edge },
    each(size.pads, function(z)
      return group {
        position = { size.padLine, 0, z },
        lathe {
          sides = 12, paint = edge,
          { 3, 0 }, { 2.9, size.deck },
          { 2.5, size.deck, paint = level == 3 and stripes { deck, palette.sky } or deck },
          { 1.5, size.deck, paint = palette.orange }, { 0, size.deck },
        },
        extrude {
          position = { 0, size.deck + 0.03, 0 }, rotation = 90, points = shapes.star(1.2, 0.55), paint = palette.white,
        },
        level > 1 and shapes.around(8, 2.7, fairground.bulb({ 0, size.deck + 0.15, 0 }, 0.22)),
      }
    end),
  }
end

local function crag(x, z, radius, height, seed)
  return lathe {
    position = { x, 0, z }, sides = 7, jitter = 0.1, seed = seed,
    paint = mottled { topped { top = palette.moss, side = bands { "e2925a", "f2b878" }, slope = 0.8 } },
    { radius * 1.15, 0 }, { radius, height * 0.3 }, { radius * 0.8, height * 0.6 }, { radius * 0.88, height * 0.85 },
    { radius * 0.8, height }, { 0, height + 0.1 },
  }
end

local function nestingCrag(x, z, radius, height, seed)
  return { crag(x, z, radius, height, seed), use "props/fossils/nest_bright" { position = { x, height, z } } }
end

local function cloud(x, z)
  return each({ { 0, 0.7, 0, 1.7 }, { -0.5, 0.4, 1.7, 1.2 }, { -0.6, 0.4, -1.6, 1.3 } }, function(puff)
    return shapes.ball {
      position = { x + puff[1], puff[2], z + puff[3] }, radius = puff[4], sides = 7,
      paint = topped { top = palette.white, side = "dcebff", slope = 0.4 },
    }
  end)
end

local function rainbow()
  local REACH, BAND = 12.6, 0.55
  return {
    group {
      position = { 10.3, 0, 0 }, rotation = { 0, 0, 82 },
      each(palette.accents, function(color, index)
        local outer = REACH - (index - 1) * BAND
        return lathe {
          sides = 16, arc = { 0, 180 }, paint = color,
          { outer - BAND, -0.4 }, { outer, -0.4 }, { outer, 0.4 }, { outer - BAND, 0.4 }, { outer - BAND, -0.4 },
        }
      end),
    },
    cloud(10, 11.5), cloud(10, -11.5),
  }
end

local function lookout(height, color)
  return group {
    position = { 2.5, 0, -12 },
    lathe {
      sides = 8, paint = bands { palette.white, color },
      { 1.7, 0 }, { 1.5, height / 3 }, { 1.3, height * 2 / 3 }, { 1.15, height, paint = palette.sky },
      { 2.2, height + 0.6 },
      { 2.2, height + 1.1 }, { 1.5, height + 1.1, paint = palette.glass },
      { 1.6, height + 2.4, paint = stripes { color, palette.white } }, { 2.1, height + 2.4 }, { 0, height + 3.8 },
    },
  }
end

local function eyrie(level)
  local rise = size.eyrie[level]
  return Model {
    crag(7.5, 0, 3, rise, 1),
    nestingCrag(7, 4.6, 2.2, rise * 0.6, 2),
    crag(7.6, -4, 2, rise * 0.5, 3),
    level > 1 and {
      nestingCrag(5.5, -6.6, 2, 2.4, 4), crag(8, 7.6, 1.7, 2.6, 5), lookout(level * 1.9, palette.orange),
      sweep {
        path = { { 6.4, rise + 0.15, -0.3 }, { 4.9, rise - 0.2, -0.4 }, { 4.3, rise * 0.6, -0.4 }, { 3.7, 0, -0.4 } },
        profile = shapes.rectangle(1.5, 0.3), paint = bands { "7fe3e6", "c9f6f7" },
      },
    },
  }
end

local pond = {
  smooth = 3, { 4.5, -3.5 }, { 5, 0 }, { 4.5, 3.5 }, { 1.5, 5.5 }, { -1.3, 3 }, { -1, -1.5 }, { 0.5, -4.5 },
}

local models = {
  rainbow = Model { rainbow() },
  pond = Model {
    extrude(with(pond, { height = 0.1, grow = 0.7, paint = palette.sand })),
    extrude(with(pond, { height = 0.13, paint = "7fe3e6" })),
    extrude(with(pond, { height = 0.16, grow = -0.8, paint = "4fd0e6" })),
  },
  mooring = Model { shapes.cylinder { radius = 1.5, height = 0.25, bevel = 0.1, paint = palette.wood } },
  windsock = Model {
    shapes.cylinder { radius = 0.14, height = 5.4, sides = 5, paint = palette.white },
    part "flag" { pivot = { 0, 5, 0 }, part "flagTip" { pivot = { 0, 5, 1.4 } } },
    loft {
      sides = 6, paint = bands { palette.orange, palette.white },
      { 0, 5, 0, 0.6, part = "flag" }, { 0, 5, 0.7, 0.55 }, { 0, 4.95, 1.4, 0.48 },
      { 0, 4.85, 2.1, 0.4, part = "flagTip" }, { 0, 4.6, 2.8, 0.28 },
    },
  },
}
for level = 1, 3 do
  models["craft_" .. level] = craft(level)
  models["gores_" .. level] = Model { gores(level, 2) }
  models["pads_" .. level] = pads(level)
  models["eyrie_" .. level] = eyrie(level)
end
return models
