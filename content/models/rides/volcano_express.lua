-- The Volcano Express: the engine and its wagons, and the red badlands with their lava, bones and trestles.
local course = require("models.rides.lib.courses").express
local dinosaur = require "lib.dinosaur"
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local spline = require "lib.spline"
local track = require "prefabs.rides.lib.track"

local at = fairground.at
local DUST, BASALT, EMBER = "efb277", "5f4a5c", "ffc22e"
local STRATA = bands { "c9603f", "e58a52", "f3c48b", "d9744a", "e58a52" }
local LIVERY = { palette.green, palette.red, palette.sky }
local TRIM = { palette.iron, palette.yellow, palette.gold }

-- The train ----------------------------------------------------------------------------------------------------------

local bogie = {
  box { position = { 0, 0.3, 0 }, size = { 1.8, 0.25, 2.9 }, paint = palette.iron },
  mirror(each({ -0.8, 0.8 }, function(z)
    return shapes.wheel { position = { 0.98, 0.42, z }, radius = 0.42, width = 0.22, sides = 7, hub = palette.yellow }
  end)),
}

local function tub(paint, rim)
  return group {
    position = { 0, 0.5, 0 }, scale = 1.75,
    lathe {
      sides = 4, paint = paint,
      { 0.8, 0 }, { 0.96, 0.42, paint = rim }, { 1.02, 0.55 }, { 0.9, 0.55, paint = palette.woodLight },
      { 0.82, 0.23 }, { 0, 0.23 },
    },
  }
end

--- Until its seats are bought a wagon carries nuggets, which the cabin's floor then covers.
local wagon = Model {
  bogie, box { position = { 0, 0.5, 0 }, size = { 1.9, 0.1, 1.9 }, paint = palette.wood },
  shapes.around(5, 0.5, function(index) return at(0, 0.58, 0, props.rock(0.4, index, palette.gold), 0, {
    1, 0.62, 1,
  }) end),
}

local function cabin(level)
  return Model { tub(level == 1 and palette.wood or LIVERY[level], TRIM[level]) }
end

--- The boiler at the front of the first wagon, with an ankylosaur's face and studs.
local function engine(level)
  local color, trim = LIVERY[level], TRIM[level]
  return Model {
    position = { 0, 0, 1.5 }, scale = { 1, 1, 0.85 },
    mirror { shapes.wheel { position = { 0.98, 0.6, 0.55 }, radius = 0.6, width = 0.24, hub = trim } },
    loft {
      sides = 10, paint = bands { color, trim, color, trim, color },
      { 0, 1.4, -0.4, 0.95 }, { 0, 1.4, -0.2, 0.95 }, { 0, 1.4, 0, 0.95 }, { 0, 1.4, 0.5, 0.95 },
      { 0, 1.4, 0.7, 0.95 }, { 0, 1.4, 1.3, 0.9 },
    },
    lathe {
      position = { 0, 2.2, 0.5 }, paint = palette.iron,
      { 0.28, 0 }, { 0.3, 0.5 }, { 0.6, 1.1, paint = palette.gold }, { 0.5, 1.35, paint = palette.black }, { 0, 1.2 },
    },
    mirror {
      shapes.row(3, { 0.8, 1.8, -0.2 }, { 0.8, 1.8, 1 },
        shapes.cone { rotation = { 0, 0, -60 }, radius = 0.22, height = 0.6, sides = 4, paint = palette.bone }),
    },
    shapes.ball { position = { 0, 1.35, 1.55 }, radius = 0.85, scale = { 1, 0.85, 1.05 }, paint = palette.orange },
    shapes.eyes { position = { 0.4, 1.85, 1.9 }, radius = 0.36, splay = 25 },
    box {
      position = { 0, 0.15, 1.9 }, size = { 2, 0.65, 1.2 }, taper = { 0.6, 0.3 }, lean = { 0, -0.3 }, paint = trim,
    },
  }
end

-- The badlands -------------------------------------------------------------------------------------------------------

local function mesa(radius, height, seed)
  return lathe {
    sides = 7, jitter = 0.09, seed = seed, rotation = seed * 40,
    paint = mottled { topped { top = DUST, side = STRATA, slope = 0.9 } },
    { radius * 1.15, -0.1 }, { radius * 0.92, height * 0.25 }, { radius * 0.8, height * 0.5 },
    { radius * 0.74, height * 0.68 },
    { radius * 0.86, height * 0.8 }, { radius * 0.8, height }, { 0, height + 0.1 },
  }
end

--- The volcano's radius at shares of its height.
local SLOPE = { { 5.9, 0 }, { 4.9, 0.3 }, { 3.5, 0.62 }, { 2.6, 1 } }

local function volcano(peak)
  local function ring(index, paint) return {
    SLOPE[index][1], SLOPE[index][2] * peak, paint = mottled { paint, amount = 0.1 },
  } end
  return lathe {
    position = course.volcano, sides = 11, jitter = 0.05, seed = 2,
    ring(1, "a8573f"), ring(2, "7d4f4c"), ring(3, BASALT), ring(4, palette.shade(BASALT, 1.3)),
    { 2.1, peak, paint = "b8452e" }, { 1.7, peak - 1 },
  }
end

local function lava(level)
  local peak = course.peak[level]
  local function flow(heading, rings)
    local points = each(rings, function(step)
      local radius, share = table.unpack(SLOPE[#SLOPE + 1 - step])
      return { (step % 2 - 0.5) * 0.8, peak * share, radius - 0.1, 0.55 + step * 0.12, 0.4 }
    end)
    table.insert(points, 1, { 0, peak - 0.3, 1.3, 0.6, 0.3 })
    return loft {
      sides = 6, smooth = 2, rotation = heading, points = points,
      paint = topped { top = "ff9226", side = "f5501e", slope = 0.35 },
    }
  end
  local function pool(grow, y, paint)
    return extrude { points = course.pool, smooth = 3, grow = grow, position = { 0, y, 0 }, paint = paint }
  end
  return Model {
    group {
      position = course.volcano,
      lathe { paint = palette.lava, { 2.1, peak - 0.45 }, { 1.2, peak - 0.3, paint = EMBER }, { 0, peak - 0.1 } },
      flow(262, 4), level > 1 and flow(312, 3), level == 3 and flow(212, 4),
    },
    pool(0, 0.14, "f5501e"), pool(-0.5, 0.16, "ff9226"), pool(-1.3, 0.18, EMBER),
    each({ { -4.4, 6 }, { -5, 0.4 }, { -3.6, -2.6 }, { -5, 3.4 } }, function(point, index)
      return part("bubble" .. index) {
        position = { point[1], 0.15, point[2] }, shapes.dome { radius = 0.6, sides = 6, rows = 2, paint = "ffe36b" },
      }
    end),
  }
end

local function trestles(path)
  return each(track.bearings(path, 2.5), function(frame)
    local x, y, z = table.unpack(frame.position)
    local spread = 0.9 + y * 0.07
    local function beam(from, to, radius) return shapes.rod { from = from, to = to, radius = radius, sides = 3 } end
    return y > 0.6 and at(x, 0, z, group {
      paint = palette.wood,
      mirror {
        beam({ spread, 0, 0 }, { 0.8, y, 0 }, 0.22), y > 1.8 and beam({ spread, 0.3, 0 }, { -0.8, y - 0.2, 0 }, 0.13),
      },
    }, frame.heading) or nil
  end)
end

--- The frames of the track that lie over the lava, about `spacing` apart.
local function overLava(path, spacing)
  return each(spline.frames(path, spacing), function(frame)
    local x, y, z = table.unpack(frame.position)
    if x < 1 and y > 2.2 and math.abs(z - 3) < 7 then return frame end
  end)
end

--- The line crosses the lava inside a giant's ribs.
local function ribs(path)
  local frames = overLava(path, 1.9)
  return each(frames, function(frame, index)
    local size = 0.8 + 0.3 * math.sin(math.pi * (index - 0.5) / #frames)
    return group {
      position = frame.position, rotation = frame.rotation, paint = palette.bone,
      box { position = { 0, -1.2, 0 }, size = { 1.2, 0.8, 1.5 }, taper = 0.8 },
      mirror {
        loft {
          sides = 4, smooth = 2, scale = { size, size, 1 },
          { 0.3, -0.9, 0, 0.3 }, { 2.1, 0, 0, 0.34 }, { 2.4, 2, 0, 0.3 }, { 1.3, 3.7, 0, 0.08 },
        },
      },
    }
  end)
end

--- A timbered mouth of a tunnel, facing along z.
local function portal()
  return group {
    box { size = { 3, 3.3, 1.5 }, paint = palette.black },
    mirror { box { position = { 1.7, 0, 0 }, size = { 0.55, 3.4, 1.9 }, paint = palette.wood } },
    box { position = { 0, 3.3, 0 }, size = { 4.6, 0.55, 2 }, paint = palette.woodLight },
  }
end

local function waterTower()
  return group {
    shapes.around(4, 0, shapes.rod {
      from = { 1, 0, 1 }, to = { 0.7, 3, 0.7 }, radius = 0.16, sides = 4, paint = palette.woodDark,
    }),
    lathe {
      sides = 10, paint = stripes { palette.wood, palette.woodLight },
      { 1.3, 3 }, { 1.4, 5, paint = palette.brick }, { 1.7, 5 }, { 0, 6.1 },
    },
  }
end

local function station(level)
  return {
    box { position = { -11.8, 0, -2.5 }, size = { 2, 0.6, 14 }, paint = palette.woodLight },
    shapes.row(14, { -11, 0.6, -9 }, { -11, 0.6, 4 }, function(index)
      return box { size = { 0.4, 0.04, 1 }, paint = index % 2 == 0 and palette.yellow or palette.iron }
    end),
    level > 1 and at(-10.4, 0, 14.4, waterTower(), 0, 0.9),
  }
end

local MESAS = {
  { { 3, -8, 3, 4 }, { -3.4, -8.6, 1.9, 2.4 }, { 11, -14, 1.6, 5 } },
  { { 4.6, -9, 2.3, 6 }, { -4.2, -8.4, 2, 3 }, { 11.4, -14.2, 1.6, 7.5 }, { 11.4, 13.6, 1.7, 6 } },
  { { 4.6, -9, 2.3, 8.5 }, { -4.2, -8.4, 2.1, 3.6 }, { 11.4, -14.2, 1.7, 10 }, { 11.4, 13.6, 1.8, 9 } },
}

local function badlands(level)
  local path, roll = course.path(level), dice(3)
  local outline = {
    smooth = 3, { -11.6, -9 }, { -8, -15 }, { 2, -15.6 }, { 11.4, -14.6 }, { 12.4, 0 }, { 11.4, 14.6 }, { 0, 15.6 },
    { -10.4, 14.4 }, { -12, 3 },
  }
  return Model {
    extrude(with(outline, { position = { 0, 0.05, 0 }, paint = DUST })),
    extrude { points = course.pool, smooth = 3, grow = 0.7, position = { 0, 0.1, 0 }, paint = BASALT },
    each(course.pool, function(point, index)
      return at(point[1], 0, point[2], props.rock(roll(0.5, 0.9), index, BASALT))
    end),
    volcano(course.peak[level]), station(level), trestles(path),
    track.rails(path, {
      rail = ({ palette.iron, palette.teal, palette.navy })[level],
      sleeper = level == 3 and palette.gold or palette.woodDark,
    }),
    each(MESAS[level], function(place, seed) return at(place[1], 0, place[2], mesa(place[3], place[4], seed)) end),
    level == 1 and use "props/fossils/ribcage" { position = { -3, 0, 9.6 }, rotation = 250, scale = 0.7 },
    level > 1 and {
      ribs(path), at(7.2, 1, -1.6, portal(), 25), at(8.2, 1, 8, portal(), -5),
      use "props/fossils/skull" {
        position = { -4.8, 0, 10 }, rotation = { -22, -140, 0 }, scale = level == 3 and 1.45 or 1.15,
      },
    },
    level == 3 and use "props/curios/crystals" { position = { 4.6, 8.5, -9 }, scale = 1.5, repaint = "ffb02e" },
  }
end

local helmet = {
  shapes.dome { position = { 0, -0.3, 0 }, radius = 0.95, paint = palette.yellow },
  fairground.bulb({ 0, 0.25, 0.85 }, 0.3, palette.white),
}

local models = { wagon = wagon, miner = dinosaur.armoured { scale = 0.5, head = 1.5, hat = helmet } }
for level = 1, 3 do
  models["cabin_" .. level] = cabin(level)
  models["engine_" .. level] = engine(level)
  models["badlands_" .. level] = badlands(level)
  models["lava_" .. level] = lava(level)
end
return models
