-- The Croc Rapids: the river, the flume, the rafts, and the great crocodile from whose jaws the water falls.
local course = require("models.rides.lib.courses").rapids
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local spline = require "lib.spline"
local terrain = require "scenes.park.lib.terrain"
local waterside = require "lib.waterside"

local at = fairground.at
local HALF = course.WIDTH / 2
local HIDE, RUIN, FOAM = "2fbf8f", "fbe3a6", "d9fbfb"
local TUBES = {
  stripes { palette.orange, palette.yellow }, stripes { palette.red, palette.white },
  stripes { palette.purple, palette.gold },
}
local skin = mottled { HIDE, amount = 0.04 }
local scales = hide { back = skin, belly = palette.cream }

local function raft(level)
  return Model {
    shapes.torus { position = { 0, 0.25, 0 }, radius = 1.3, thickness = 0.42, paint = TUBES[level] },
    shapes.cylinder { radius = 1.2, height = 0.2, paint = palette.woodLight },
  }
end

local benches = Model {
  lathe {
    sides = 12, paint = palette.lime, { 1.4, 0.5 }, { 1.45, 1.05 }, { 1.28, 1.05, paint = palette.teal },
    { 1.2, 0.55 }, { 0.5, 0.55 }, { 0.5, 0.2 },
  },
  shapes.cylinder { radius = 0.08, top = 0.25, height = 1.1, sides = 5, paint = palette.white },
}

local bed = spline.ribbon(course.river, course.WIDTH)

local function banks()
  local roll = dice(7)
  return Model {
    extrude {
      points = spline.ribbon(course.river, course.WIDTH + 1.3), position = { 0, 0.06, 0 }, paint = palette.sand,
    },
    extrude { points = bed, position = { 0, 0.09, 0 }, paint = palette.water },
    each({ -1, 1 }, function(side)
      return each(spline.frames(course.river, 2.7, side * (HALF + 0.35)), function(frame, index)
        local x, _, z = table.unpack(frame.position)
        local atStation = x < -10 and z > -10 and z < 5
        if atStation or roll() > 0.7 then return nil end
        return at(x, 0, z, props.rock(roll(0.4, 0.85), index, roll { palette.rock, palette.rockDark }))
      end)
    end),
  }
end

local function flume(level)
  local path, wall = course.flume(level), level == 1 and palette.wood or RUIN
  local shallows = palette.shade(palette.water, 1.1)
  return {
    each({ -HALF - 0.1, HALF + 0.1 }, function(aside)
      return sweep {
        path = path, step = 1.3, profile = shapes.rectangle(0.55, 1.1, { aside, 0 }),
        paint = bands { wall, level == 3 and palette.teal or palette.shade(wall, 0.88) },
      }
    end),
    sweep {
      path = path, step = 0.9, open = true, position = { 0, 0.04, 0 },
      profile = {
        { -HALF, 0 }, { -HALF * 0.7, 0 }, { -HALF * 0.3, 0 }, { HALF * 0.3, 0 }, { HALF * 0.7, 0 }, { HALF, 0 },
      },
      paint = mottled { stripes { FOAM, shallows, palette.water, shallows, FOAM }, amount = 0.05 },
    },
    each(spline.frames(path, 2.6), function(frame, index)
      local x, y, z = table.unpack(frame.position)
      if y < 1.2 or frame.up[2] < 0.86 then return nil end
      return box {
        position = { x, 0, z }, rotation = frame.heading, size = { course.WIDTH + 1.8, y - 0.7, 1.9 }, taper = 0.85,
        bevel = 0.2, paint = mottled { palette.shade(level == 1 and palette.rock or RUIN, 0.9 + index % 2 * 0.1) },
      }
    end),
  }
end

--- A stepped ruin with a green top.
local function temple(tiers)
  return group {
    each(tiers, function(tier)
      local width = 1.6 + (tiers - tier + 1) * 1.05
      return box {
        position = { 0, (tier - 1) * 1.1, 0 }, size = { width, 1.1, width }, taper = 0.92,
        paint = mottled { topped { top = tier % 2 == 0 and palette.moss or RUIN, side = palette.shade(RUIN, 0.92) } },
      }
    end),
    box {
      position = { -tiers * 0.26 - 0.8, 0, 0 }, size = { tiers * 0.6 + 1.4, tiers * 1.1, 1.2 }, taper = { 0.2, 1 },
      lean = { tiers * 0.24, 0 }, paint = palette.teal,
    },
    at(0, tiers * 1.1, 0, props.egg(palette.gold, palette.teal), 0, 1 + tiers * 0.3),
  }
end

local function works(level)
  local top = course.height[level]
  return Model {
    flume(level),
    at(8, 0, 1.4, terrain.bluff(2.4, top * 0.8, 3)),
    at(-0.2, 0, -7.4, temple(level + 1), 0, 0.95),
    at(-12, 0.45, -9, waterside.jetty(13, 2)),
    level > 1 and fairground.garland({ { -4, 5, 16 }, { 4, 5, 16 }, { 11.6, 5, 13.6 }, { 12.4, 5, 5 } }, palette.teal),
  }
end

--- It faces +z, with the water running through it at y = 0.
local function head(level)
  local dark = palette.shade(HIDE, 0.68)
  local tooth = level == 3 and palette.gold or palette.white
  local function teeth(y, height)
    local fang = shapes.cone { radius = 0.36, height = height, sides = 4, paint = tooth }
    return mirror { shapes.row(5, { 2.25, y, 1.2 }, { 1.7, y, 6 }, fang), at(0.6, y, 6.7, fang) }
  end
  return {
    part "jaw" {
      position = { 0, 2.3, -1 }, rotation = { -36, 0, 0 },
      loft {
        sides = 8, paint = hide { back = skin, belly = palette.berry, stripes = 0 },
        { 0, 0, -2, 2.2, 1 }, { 0, 0.2, -0.4, 2.9, 1.45 }, { 0, 0.1, 1.6, 2.5, 1 }, { 0, 0, 4.2, 1.8, 0.65 },
        { 0, 0.15, 6, 2, 0.85 }, { 0, 0.1, 7, 1.1, 0.5 },
      },
      mirror {
        shapes.ball { position = { 1.4, 1.45, -0.1 }, radius = 1.05, paint = skin },
        shapes.ball { position = { 0.7, 0.95, 6.1 }, radius = 0.42, sides = 6, paint = dark },
      },
      shapes.eyes { position = { 1.4, 1.85, 0.35 }, radius = 0.85, splay = 18, lift = 12 },
      shapes.row(3, { 0, 1, 1.9 }, { 0, 0.6, 4.3 }, shapes.dome {
        radius = 0.32, sides = 5, rows = 2, paint = palette.lime,
      }),
      teeth(-0.1, -1.4),
      level == 3 and at(0, 1.7, -0.6, {
        shapes.cylinder { radius = 0.95, top = 1.1, height = 0.9, paint = palette.gold },
        shapes.around(6, 0.9, shapes.cone {
          position = { 0, 0.8, 0 }, radius = 0.4, height = 1, sides = 4, paint = palette.gold,
        }),
      }),
    },
    mirror {
      loft {
        sides = 6, paint = skin, { 2.3, 1.9, -2.4, 0.7, 1.2 }, { 2.6, 0.9, -1, 0.7, 1.6 }, { 2.6, 0.1, 1, 0.55, 0.8 },
      },
    },
    group {
      position = { 0, 0.1, 0.2 }, rotation = { 20 + course.height[level] * 3.4, 0, 0 },
      mirror {
        loft {
          sides = 6, paint = skin, { 2.6, 0, 0, 0.55, 0.8 }, { 2.5, 0.5, 3, 0.5, 0.6 }, { 2.4, 0.4, 5, 0.5, 0.5 },
        },
      },
      mirror {
        shapes.row(4, { 2.5, 0.9, 1.4 }, { 2.4, 0.8, 4.8 }, shapes.cone {
          radius = 0.32, height = 1, sides = 4, paint = tooth,
        }),
      },
    },
  }
end

--- The crocodile lies along the top of the flume, and the rafts pass through it.
local function giant(level)
  local top, z = course.height[level], course.FALL_Z
  local spine = {
    { 7.4, top + 1.2, z - 0.3, 2.6, 2.1 }, { 9.5, top + 1.2, z - 2.4, 2.9, 2.4 }, { 10.2, top + 1.2, -7, 2.9, 2.3 },
    { 9.9, top + 1.2, -9.4, 2.6, 2.1 },
  }
  local tail = {
    { 10, top + 2.8, -8.4, 1.5, 0.8 }, { 10.8, top + 3.7, -11.4, 1.1, 0.8 }, { 9, top + 4.4, -14.2, 0.7, 0.6 },
    { 5.6, top + 5.4, -14.8, 0 },
  }
  local function ridge(points, height)
    local path = each(points, function(point) return { point[1], point[2] + (point[5] or 0) * 0.85, point[3] } end)
    return shapes.along(path, 1.4, shapes.cone {
      radius = 0.6, height = height, sides = 4, paint = level == 3 and palette.orange or palette.lime,
    })
  end
  return Model {
    at(5.4, top, z, head(level), -90),
    group {
      loft { sides = 10, smooth = 2, points = spine, paint = scales }, ridge(spine, level * 0.6),
      part "tail" {
        pivot = { 10, top + 2.8, -8.4 }, loft { smooth = 2, points = tail, paint = scales }, ridge(tail, level * 0.35),
      },
      each({ { 7.4, z - 4 }, { 7.6, -9 } }, function(hip)
        local x, y = hip[1], top + 1
        return {
          loft {
            sides = 6, paint = skin, { x + 0.8, y + 0.4, hip[2], 1.1 }, { x - 1.1, y, hip[2], 0.9 },
            { x - 1.4, y - 2.4, hip[2], 0.75 },
          },
          shapes.row(3, { x - 1.9, y - 2.2, hip[2] - 0.5 }, { x - 1.9, y - 2.2, hip[2] + 0.5 }, shapes.cone {
            radius = 0.25, height = -0.9, sides = 4, paint = palette.bone,
          }),
        }
      end),
    },
  }
end

local models = {
  banks = banks(), benches = benches,
  water = Model { lake { points = bed, position = { 0, course.WATER, 0 }, cell = 0.7 } },
  --- Flecks at the origin, for a clip to carry downstream.
  foam = Model(each(course.FLECKS, function(index)
    local roll = dice(index)
    return part("foam" .. index) {
      each(4, function()
        return shapes.dome {
          position = { roll(-1.1, 1.1), 0.05, roll(-1.1, 1.1) }, radius = roll(0.18, 0.4), scale = { 1, 0.5, 1 },
          sides = 5, rows = 1, open = true, paint = palette.white,
        }
      end),
    }
  end)),
  idol = Model {
    box { size = { 2, 1, 3.4 }, bevel = 0.15, paint = RUIN },
    use "animals/crocodile" { position = { 0, 1, 0 }, scale = 0.75, repaint = palette.gold },
  },
}
for level = 1, 3 do
  models["raft_" .. level] = raft(level)
  models["works_" .. level] = works(level)
  models["giant_" .. level] = giant(level)
end
return models
