-- The Tricera Cinema. The dinosaur and its film face +z and are measured in halves of the screen's width; the frill
-- and the film stand upright here, and the template leans them back.
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local size = require("models.rides.lib.measures").cinema

local HIDES = { palette.teal, palette.purple, "f2557f" }
local RIMS = { palette.lime, palette.pink, palette.gold }
local FRILL = { 1.42, 1.08 }
local WIDE, HIGH = 1, 0.56

local function onFrill(degrees, share, z)
  local angle = math.rad(degrees)
  return { FRILL[1] * share * math.sin(angle), size.picture + FRILL[2] * share * math.cos(angle), z }
end

local function frill(level)
  local color, rim = HIDES[level], RIMS[level]
  local horns = 7 + 2 * level
  return Model {
    lathe {
      position = { 0, size.picture, 0 }, rotation = { 90, 0, 0 }, scale = { FRILL[1], 1, FRILL[2] }, sides = 24,
      paint = color,
      { 0, -0.3 }, { 0.95, -0.1, paint = rim }, { 1.04, 0 }, { 0.98, 0.05 },
      { 0.92, 0, paint = stripes { color, palette.shade(color, 1.15) } }, { 0, -0.02 },
    },
    each(horns, function(index)
      local angle = -115 + 230 * (index - 1) / (horns - 1)
      return shapes.rod {
        from = onFrill(angle, 1, 0), to = onFrill(angle, 1.17 + level * 0.02, 0.02), radius = 0.12, tip = 0,
        paint = level == 3 and palette.gold or palette.bone,
      }
    end),
    shapes.plate {
      points = shapes.rectangle(WIDE * 2 + 0.14, HIGH * 2 + 0.14, { 0, size.picture }), round = 0.1, thickness = 0.06,
      paint = palette.ink,
    },
  }
end

local function frillLights(level)
  return Model {
    each(14 + level * 6, function(index)
      return fairground.bulb(onFrill(index * 360 / (14 + level * 6), 0.98, 0.06), 0.05)
    end),
    each(level * 2 - 1, function(index)
      local aside = index - level
      return shapes.plate {
        position = { aside * 0.34, size.picture + HIGH + 0.26 - aside * aside * 0.02, 0 }, thickness = 0.08,
        points = shapes.star(0.17 - math.abs(aside) * 0.035, 0.075 - math.abs(aside) * 0.015), paint = palette.yellow,
      }
    end),
  }
end

local function head(level)
  local color, horn = mottled { HIDES[level], amount = 0.025 }, level == 3 and palette.gold or palette.bone
  return Model {
    part "head" {
      position = { 0, 0.27, 0.22 }, scale = 0.33, paint = color,
      loft {
        sides = 10,
        { 0, 0, -2, 1.2, 0.8 }, { 0, 0.25, -0.2, 1.25, 1 }, { 0, 0.2, 0.55, 1.1, 0.88 }, { 0, 0, 1.2, 0.8, 0.6 },
        { 0, -0.05, 1.65, 0.62, 0.5, paint = palette.yellow }, { 0, -0.35, 2.3, 0 },
      },
      part "jaw" {
        pivot = { 0, -0.4, 0 },
        loft {
          paint = palette.cream, { 0, -0.45, 0, 1, 0.3 }, { 0, -0.55, 1.3, 0.78, 0.2 }, { 0, -0.55, 1.9, 0.3, 0.1 },
        },
      },
      shapes.eyes { position = { 0.6, 0.78, 0.6 }, radius = 0.44, splay = 20, lift = 38 },
      shapes.rod { from = { 0, 0.4, 1.35 }, to = { 0, 1.15, 1.75 }, radius = 0.26, tip = 0, paint = horn },
      mirror {
        loft {
          sides = 6, smooth = 2, paint = horn, { 0.7, 0.85, -0.2, 0.34 }, { 1.3, 1.55, -0.2, 0.26 },
          { 1.55, 2.6, 0, 0 },
        },
        shapes.ball { position = { 0.9, 0.25, 0.9 }, radius = 0.24, sides = 6, paint = palette.pink },
      },
    },
    mirror {
      part "armR" {
        pivot = { 0.7, 0.2, -0.2 },
        loft {
          sides = 7, paint = color, { 0.6, 0.3, -0.4, 0.3 }, { 0.85, 0.18, 0.1, 0.2 }, { 0.88, 0.14, 0.5, 0.22, 0.16 },
          { 0.88, 0.1, 0.62, 0.12, 0.08 },
        },
        shapes.row(3, { 0.75, 0.1, 0.6 }, { 1.01, 0.1, 0.6 }, shapes.ball {
          radius = 0.065, sides = 5, paint = palette.bone,
        }),
      },
    },
    part "tail" { pivot = { 0.9, 0.3, -0.7 } },
    loft {
      sides = 8, smooth = 2, paint = bands { HIDES[level], palette.shade(HIDES[level], 0.86) },
      { 0, 0.35, -1, 0.42 }, { 0.9, 0.28, -0.8, 0.3 }, { 1.55, 0.18, -0.45, 0.19, part = "tail" },
      { 1.75, 0.14, 0, 0.12 },
      { 1.6, 0.3, 0.35, 0 },
    },
  }
end

--- A flat piece of the picture; higher layers are in front.
local function cutout(layer, paint, points)
  return extrude {
    position = { 0, 0, 0.035 + layer * 0.003 }, rotation = { -90, 0, 0 }, twoSided = true, paint = paint,
    points = points,
  }
end

local function paperPalm(layer)
  return {
    cutout(layer, palette.woodDark, { { -0.02, -0.3 }, { 0.025, -0.3 }, { 0.035, 0.12 }, { 0.01, 0.12 } }),
    group {
      position = { 0.02, 0.12, 0 }, scale = { 1, 0.7, 1 }, cutout(layer + 1, "1f9e4d", shapes.star(0.19, 0.06, 7)),
    },
  }
end

--- The backdrop of the chase. The clip "fairground/film" rolls it past.
local film = Model {
  cutout(0, "8fdcff", shapes.rectangle(WIDE * 2, HIGH * 2)),
  cutout(1, "d4f3ff", shapes.rectangle(WIDE * 2, 0.4, { 0, -0.1 })),
  part "sun" { position = { 0.72, 0.34, 0 }, cutout(1, palette.yellow, shapes.star(0.18, 0.12, 9)) },
  cutout(2, "9a7fc0", { { -0.95, -0.3 }, { -0.05, -0.3 }, { -0.4, 0.2 }, { -0.58, 0.2 } }),
  part "lava" { position = { -0.49, 0.24, 0 }, cutout(3, palette.lava, shapes.star(0.17, 0.08, 6)) },
  cutout(4, "6fd04f", shapes.rectangle(WIDE * 2, 0.3, { 0, 0.15 - HIGH })),
  cutout(5, "f7e3a5", shapes.rectangle(WIDE * 2, 0.13, { 0, 0.13 - HIGH })),
  each(3, function(index) return part("palm" .. index) { paperPalm(6) } end),
}

--- A sofa for four that faces +z.
local function sofa(level)
  local width, velvet = size.seatPitch * 4, ({ palette.orange, palette.red, palette.red })[level]
  return Model {
    box { size = { width + 0.5, 0.5, 1.6 }, bevel = 0.1, paint = ({ palette.wood, palette.ink, palette.gold })[level] },
    shapes.row(4, { -size.seatPitch * 1.5, 0.5, 0 }, { size.seatPitch * 1.5, 0.5, 0 }, {
      box { size = { 1.2, size.cushion - 0.5, 1.3 }, taper = 0.9, paint = velvet },
      box { position = { 0, 0, -0.65 }, size = { 1.2, 0.85, 0.35 }, bevel = 0.12, paint = palette.shade(velvet, 0.88) },
    }),
  }
end

local function popcorn(scale)
  return group {
    scale = scale,
    lathe { sides = 10, paint = stripes { palette.red, palette.white }, { 0.7, 0 }, { 1, 1.8 } },
    each(9, function(index)
      local spot = index > 6 and fairground.polar(0.3, index * 120, 2.3) or fairground.polar(0.68, index * 60, 1.95)
      return shapes.ball {
        position = spot, radius = 0.4, sides = 5, paint = index % 2 == 0 and palette.glow or palette.cream,
      }
    end),
  }
end

local function reel(z)
  return part(z > 0 and "reelFront" or "reelBack") {
    position = { 0, 3.75, z },
    shapes.wheel { radius = 0.7, width = 0.3, paint = palette.ink, hub = stripes { palette.gold, palette.ink } },
  }
end

local models = {
  film = film,
  popcorn = Model { popcorn(1.4) },
  rug = Model {
    extrude { position = { 0, 0.14, 0 }, points = shapes.rectangle(5.6, 1.5), round = 0.3, paint = palette.gold },
    shapes.row(4, { -2, 0.14, 0 }, { 2, 0.14, 0 }, function(index)
      return shapes.cylinder {
        radius = 0.52, height = 0.28, bevel = 0.12, sides = 7, paint = palette.accents[index + 2],
      }
    end),
  },
  soda = Model {
    lathe {
      sides = 10, paint = bands { palette.blue, palette.white }, { 0.8, 0 }, { 0.9, 1.1 }, { 1, 2 }, { 1.1, 3 },
      { 1.2, 3.2 }, { 0, 3.4 },
    },
    loft { sides = 5, paint = palette.red, { 0, 3.2, 0, 0.14 }, { 0.1, 4.5, 0, 0.14 }, { 0.9, 4.9, 0, 0.14 } },
  },
  projector = Model {
    shapes.around(3, 0, shapes.rod {
      from = { 0, 0, 0.9 }, to = { 0, 2.1, 0 }, radius = 0.1, sides = 4, paint = palette.woodDark,
    }),
    box { position = { 0, 2, 0 }, size = { 1, 1.1, 1.9 }, bevel = 0.15, paint = palette.teal },
    loft {
      paint = palette.gold, { 0, 2.55, 0.9, 0.28 }, { 0, 2.65, 1.6, 0.5, paint = palette.glow }, { 0, 2.66, 1.7, 0 },
    },
    reel(0.65), reel(-0.75),
  },
  searchlight = Model {
    shapes.cylinder { radius = 0.9, top = 0.4, height = 0.9, paint = palette.ink },
    part "lamp" {
      position = { 0, 1.2, 0 },
      lathe { sides = 8, paint = palette.gold, { 0.4, -0.5 }, { 0.75, 0.7, paint = palette.glow }, { 0, 0.8 } },
    },
  },
  beam = Model {
    part "lamp" {
      position = { 0, 1.2, 0 }, lathe { sides = 8, paint = palette.glow, { 0.6, 0.7 }, { 1.6, 12 }, { 0, 13 } },
    },
  },
}
for level = 1, 3 do
  models["frill_" .. level] = frill(level)
  models["lights_" .. level] = frillLights(level)
  models["head_" .. level] = head(level)
  models["sofa_" .. level] = sofa(level)
end
return models
