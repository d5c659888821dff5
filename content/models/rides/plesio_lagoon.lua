-- The Plesio Lagoon: its water and pier, the shell that riders sit in, and the island at each model level.
local course = require("models.rides.lib.courses").lagoon
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local waterside = require "lib.waterside"

local at = fairground.at
local PEARL, SHELL_PINK = "fff4fb", "ffb3d1"
local CORALS = { palette.pink, palette.orange, palette.purple, palette.yellow }

local shore = {
  smooth = 3,
  { -10.2, -5 }, { -8.8, -12 }, { -1, -15.2 }, { 7.6, -14 }, { 11.6, -7 }, { 11.9, 3 }, { 10.4, 11.8 }, { 3, 15.2 },
  { -6, 14 }, { -10, 8 }, { -10.2, 1 },
}
local islet = { smooth = 2, points = shapes.circle({ 4, 6.8 }, 9, { course.island[1], course.island[3] }) }

--- A ribbed half shell of radius 1, lying open on its hinge at the origin and reaching along +z.
local function scallop(color)
  return lathe {
    sides = 9, arc = { -80, 80 }, paint = stripes { color, palette.shade(color, 0.86) },
    { 0, -0.06 }, { 0.65, -0.16 }, { 1, 0.08, paint = stripes { PEARL, color } }, { 0.65, -0.04 }, { 0, 0.04 },
  }
end

local function clam(color)
  return group {
    group { position = { 0, 0.2, -0.45 }, scallop(color) },
    group { position = { 0, 0.2, -0.45 }, rotation = { -105, 0, 180 }, scale = { 1, -1, 1 }, scallop(color) },
    shapes.ball { position = { 0, 0.42, 0 }, radius = 0.27, paint = PEARL },
  }
end

local function howdah(level)
  local color = ({ palette.woodLight, SHELL_PINK, palette.gold })[level]
  return Model {
    position = { 0, 1.65, 0 },
    lathe {
      sides = 12, scale = { 0.92, 1, 1.08 }, paint = stripes { color, palette.white },
      { 1.1, -0.7 }, { 1.6, 0.1 }, { 1.68, 0.6, paint = color }, { 1.45, 0.6, paint = palette.berry }, { 1.3, 0.15 },
      { 0, 0.15 },
    },
    level > 1 and group {
      position = { 0, 0.3, -1.45 }, rotation = { -118, 0, 180 }, scale = { 1.8, -1.8, 1.9 }, scallop(color),
    },
    level == 3 and shapes.around(8, 1.55, fairground.bulb({ 0, 0.7, 0 }, 0.2, PEARL)),
  }
end

--- A spiral shell stood on end, as a tower.
local function spire(radius, height, color)
  local RINGS = 26
  return group {
    shapes.cone { radius = radius * 0.7, height = height, paint = color },
    loft {
      sides = 6, paint = topped { top = palette.mix(color, PEARL, 0.7), side = color, slope = 0.75 },
      points = each(RINGS, function(index)
        local left = 1 - (index - 1) / RINGS
        local y = height * (1 - left ^ 1.35) * 0.92 + radius * 0.2
        local point = fairground.polar(radius * 0.62 * left, index * 60, y)
        return with(point, { radius * (0.08 + 0.44 * left) })
      end),
    },
    shapes.plate {
      position = { 0, height + 0.6, 0 }, rotation = { 30, 70, 0 }, points = shapes.star(0.8, 0.38), thickness = 0.25,
      paint = palette.yellow,
    },
  }
end

local function lighthouse(height)
  return group {
    lathe {
      sides = 10, paint = bands { palette.white, palette.navy },
      points = each(6, function(index) return { 2.1 - index * 0.16, (index - 1) * height / 5 } end),
    },
    group {
      position = { 0, height, 0 },
      shapes.cylinder { radius = 1.3, top = 1.8, height = 0.4, sides = 10, paint = palette.red },
      shapes.cylinder { radius = 0.95, height = 2, paint = palette.glow },
      shapes.around(5, 1, box { size = { 0.16, 2, 0.16 }, paint = palette.white }),
      group { position = { 0, 2, 0 }, spire(1.5, 2, palette.red) },
    },
    box {
      position = { -1.7, 0, -0.6 }, rotation = 70, size = { 1.1, 1.7, 0.5 }, bevel = 0.2, paint = palette.woodDark,
    },
  }
end

local function coral(color, seed)
  local roll = dice(seed)
  return shapes.around(5, 0.2, function()
    local height, reach = roll(1.1, 2.1), roll(0.4, 1)
    return loft {
      sides = 4, paint = color, { 0, 0, 0, 0.2 }, { 0, height * 0.5, reach * 0.8, 0.2 }, { 0, height, reach, 0.26 },
    }
  end)
end

local function island(level)
  local landmarks = {
    { at(0.6, 0.4, 0, spire(2.6, 6, palette.orange)), at(-1, 0.5, 3.4, clam(SHELL_PINK), -110, 1.6) },
    {
      at(0.6, 0, 0, props.rock(3, 4)), at(0.6, 2, 0, lighthouse(5.5)), at(-1, 0.5, 3.9, clam(SHELL_PINK), -110, 2.1),
      at(-0.6, 0.4, -3.9, spire(1.4, 3, palette.orange)),
    },
    {
      shapes.cylinder {
        position = { 0.6, 0, 0 }, radius = 3.3, top = 3, height = 2.4, sides = 12,
        paint = stripes { palette.sky, PEARL },
      },
      at(0.6, 2.2, 0, shapes.around(12, 2.8, fairground.bulb({ 0, 0.4, 0 }, 0.36, palette.gold))),
      at(0.6, 2.4, 0, lighthouse(8.5)),
      each({
        { 1, 4.2, 8, SHELL_PINK }, { 0.6, -4.2, 7, palette.purple }, { -1.4, -3, 4, palette.orange },
      }, function(tower)
        local x, z, height, color = table.unpack(tower)
        return {
          shapes.cylinder { position = { x, 0, z }, radius = height / 5, height = height * 0.4, paint = PEARL },
          at(x, height * 0.4, z, spire(height / 4, height * 0.6, color)),
        }
      end),
      at(-2.3, 0.6, 2.4, clam(palette.gold), -100, 2.4),
    },
  }
  return Model {
    extrude(with(islet, {
      position = { 0, 0.5, 0 }, grow = -0.7, paint = palette.sand, rings = { { grow = 0.9, y = -0.45 } },
    })),
    group { position = course.island, landmarks[level] },
    each({ { 3.4, 3 }, { -1.4, -1.2 }, { 3.4, -3.4 }, { 0.8, 5.8 }, { 1.6, -5.8 } }, function(point, index)
      return at(point[1], 0.4, point[2], coral(CORALS[index % 4 + 1], index), 0, 0.6 + level * 0.12)
    end),
  }
end

--- An arch of coral that the swimmers pass under, across x.
local function arch(color)
  local path = { { -3.9, 0, 0 }, { -3.7, 4.4, 0 }, { 0, 7.6, 0 }, { 3.7, 4.4, 0 }, { 3.9, 0, 0 } }
  return group {
    shapes.tube { path = path, radius = 0.45, step = 1, paint = bands { color, PEARL } },
    shapes.along(path, 2.4, function(index) return use "props/beach/starfish" {
      position = { 0, 0.45, 0 }, scale = 1.5, repaint = CORALS[index % 4 + 1],
    } end),
    mirror { at(3.9, 0, 0, props.rock(0.9, 2)) },
  }
end

local function pier(level)
  return Model {
    at(-11.2, 0.5, -9, waterside.jetty(12.5, 3)),
    each({ -6, -2, 2 }, function(z)
      return shapes.torus {
        position = { -9.6, 0.7, z }, rotation = { 0, 0, 55 }, radius = 0.5, thickness = 0.17, sides = 8, rows = 4,
        paint = stripes { palette.red, palette.white },
      }
    end),
    level > 1 and fairground.garland(
      {
        { -4, 5.5, 15.2 }, { 5, 5.5, 15.4 }, { 11.6, 5.5, 11 }, { 12.4, 5.5, 0 }, { 11.8, 5.5, -10 }, { 5, 5.5, -15.4 },
      },
      palette.navy, { palette.sky, palette.white, palette.pink }),
    level == 3 and { at(1, 0, 11.4, arch(palette.pink), 90), at(1, 0, -11.4, arch(palette.orange), 90) },
  }
end

local models = {
  beach = Model {
    extrude(with(shore, { position = { 0, 0.06, 0 }, grow = 0.9, paint = palette.sand })),
    extrude(with(shore, { position = { 0, 0.09, 0 }, paint = palette.water })),
  },
  water = Model { lake(with(shore, { position = { 0, course.WATER, 0 }, islets = { islet } })) },
  fish = Model {
    shapes.around(3, 0.9, function(index)
      return part("fish" .. index) { at(0, -1.6, 0, waterside.fish(CORALS[index]), 180, 1.5) }
    end),
  },
  clam = Model { at(0, 0, 0, clam(palette.purple), 0, 2) },
  golden_shell = Model {
    shapes.cylinder { radius = 1.5, height = 0.5, paint = PEARL }, at(0, 0.4, 0, spire(1.5, 3.6, palette.gold)),
  },
}
for level = 1, 3 do
  models["howdah_" .. level] = howdah(level)
  models["island_" .. level] = island(level)
  models["pier_" .. level] = pier(level)
end
return models
