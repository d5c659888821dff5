-- The T-Rex Drop: the spire that the cars wind up, the station, and the rex who waits below with his mouth open.
local course = require("models.rides.lib.courses").drop
local anatomy = require "lib.dinosaur.anatomy"
local fairground = require "models.rides.lib.fairground"
local joinery = require "models.buildings.lib.joinery"
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local spline = require "lib.spline"
local terrain = require "scenes.park.lib.terrain"
local track = require "prefabs.rides.lib.track"

local at = fairground.at
local HIDE = "ff7d33"
local skin = mottled { HIDE, amount = 0.035 }

local function car(level)
  local color = ({ palette.orange, palette.red, palette.green })[level]
  return Model {
    box { position = { 0, 0.05, 0 }, size = { 2.2, 0.5, 2.3 }, bevel = 0.15, paint = color },
    mirror { box { position = { 1.1, 0.3, 0 }, size = { 0.22, 0.7, 2.2 }, taper = { 1, 0.85 }, paint = color } },
    each({ -1.05, 0.05 }, function(z) return box {
      position = { 0, 0.5, z }, size = { 2, 0.8, 0.16 }, paint = palette.white,
    } end),
    at(0, 0.75, 1.1, props.bone(1.9), 90),
  }
end

-- The rex ------------------------------------------------------------------------------------------------------------

--- Teeth along a jaw that points up, biting towards `bite` (1 or -1) along z.
local function teeth(bite)
  return mirror {
    shapes.row(4, { 1.85, 1.9, bite * 0.4 }, { 1.05, 5, bite * 0.3 },
      shapes.cone { rotation = { bite * 90, 0, 0 }, radius = 0.36, height = 1.15, sides = 4, paint = palette.white }),
  }
end

local function jaws()
  --- The inside of a jaw.
  local function lining(bite)
    return box {
      position = { 0, 0.4, bite * 0.3 }, size = { 3.9, 4.9, 0.7 }, taper = { 0.55, 1 }, paint = palette.berry,
    }
  end
  return {
    part "skull" {
      position = { 0, 5, -1.7 }, rotation = { -20, 0, 0 },
      loft {
        sides = 10, paint = skin,
        { 0, -1.5, -0.6, 1.4 }, { 0, -0.3, -1.3, 2.6, 1.8 }, { 0, 1.4, -1.4, 2.7, 1.8 }, { 0, 3, -0.95, 2.2, 1.35 },
        { 0, 5.2, -0.9, 1.9, 1.3 }, { 0, 6, -0.7, 1.1, 0.8 },
      },
      lining(1), teeth(1),
      group {
        position = { 0, 1.7, -1.9 }, rotation = { -90, 0, 0 },
        shapes.eyes { position = { 2, 0, 0 }, radius = 1.05, splay = 52, lift = -12 },
      },
      mirror {
        shapes.ball { position = { 0.8, 5.4, -1.7 }, radius = 0.3, sides = 5, paint = palette.shade(HIDE, 0.5) },
        anatomy.horn({ 1.4, 0.6, -2.6 }, { 1.8, 0.1, -4 }, 0.55, palette.yellow),
      },
    },
    part "jaw" {
      position = { 0, 5, 1.8 }, rotation = { 26, 0, 0 },
      loft {
        sides = 8, paint = skin, { 0, -1.2, -0.2, 1.8, 0.9 }, { 0, 0.6, 0.4, 2.5, 1 }, { 0, 4.4, 0.3, 1.75, 0.7 },
        { 0, 5.5, 0.2, 1, 0.5 },
      },
      lining(-1), teeth(-1),
      part "tongue" {
        loft {
          sides = 6, paint = palette.pink, { 0, 0, -0.6, 0.9, 0.3 }, { 0, 3, -0.6, 0.9, 0.3 },
          { 0, 4.4, -0.9, 0.4, 0.2 },
        },
      },
    },
  }
end

local function fork()
  return {
    box { position = { 0, -0.8, 0 }, size = { 0.3, 2.6, 0.3 } },
    box { position = { 0, 1.8, 0 }, size = { 0.25, 0.35, 1.2 } },
    shapes.row(3, { 0, 2.1, -0.48 }, { 0, 2.1, 0.48 }, box { size = { 0.25, 1.2, 0.25 }, taper = 0.3 }),
  }
end

local function knife()
  return {
    box { position = { 0, -0.8, 0 }, size = { 0.3, 1.8, 0.3 } },
    box { position = { 0, 1, 0.2 }, size = { 0.15, 2.3, 0.8 }, taper = { 1, 0.3 }, lean = { 0, -0.2 } },
  }
end

--- He sits round the throat, which is the y axis, and faces +z.
local function rex(level)
  local cutlery = level == 3 and palette.gold or palette.white
  local function arm(name, side, holds)
    return part(name) {
      position = { side * 2.7, 3.6, 1.4 },
      loft {
        sides = 6, paint = skin, { -side * 0.4, 0.2, -0.3, 0.7 }, { side * 0.9, -0.5, 0.5, 0.55 },
        { side * 1.9, 0, 1.7, 0.5 },
      },
      level > 1 and group {
        position = { side * 1.9, 0, 1.8 }, rotation = { 14, 0, -side * 30 }, scale = 1.3, paint = cutlery, holds,
      },
    }
  end
  local tail = {
    { 0, 1.8, -2, 2.2 }, { -0.6, 1.3, -5, 1.45 }, { -3.2, 0.9, -6.4, 0.95 }, { -6, 1, -6, 0.55 }, { -7.8, 2, -4.8, 0 },
  }
  return Model {
    scale = course.rexScale[level],
    lathe {
      sides = 12, paint = bands { skin, palette.shade(HIDE, 0.84) },
      { 3, 0 }, { 3.7, 1.2 }, { 3.65, 1.9 }, { 3.3, 3.2 }, { 3.1, 3.8 }, { 2.7, 5.4, paint = palette.berry },
      { 2.2, 5.5, paint = "4a1030" }, { 0, 5 },
    },
    shapes.ball { position = { 0, 2.1, 2 }, radius = 2.5, scale = { 1, 1, 0.8 }, sides = 10, paint = palette.cream },
    level > 1 and lathe {
      sides = 16, paint = checks { palette.white, palette.red }, { 3.7, 3.7 }, { 3.3, 4.3 }, { 2.85, 5 },
    },
    jaws(), arm("armR", 1, knife()), arm("armL", -1, fork()),
    mirror {
      part "legR" {
        position = { 2.8, 1.2, 0.4 }, rotation = 22,
        loft {
          sides = 7, paint = skin, { 0, 0.3, -1.6, 0.8 }, { 0.2, 0.3, 0, 1.6 }, { 0.2, -0.1, 2, 1.1 },
          { 0.2, -0.2, 3.6, 0.85 },
        },
        box {
          position = { 0.2, -1.1, 3.9 }, rotation = { 14, 0, 0 }, size = { 1.9, 2.6, 1 }, bevel = 0.35, paint = skin,
        },
        shapes.row(3, { -0.4, 1.3, 4.5 }, { 0.8, 1.3, 4.5 }, shapes.cone {
          radius = 0.3, height = 0.8, sides = 4, paint = palette.bone,
        }),
      },
    },
    part "tail" {
      pivot = { 0, 1.8, -2 },
      loft { smooth = 3, points = tail, paint = hide { back = skin, belly = palette.cream } },
      each(4, function(index)
        local x, y, z, radius = table.unpack(tail[index])
        return shapes.cone {
          position = { x, y + radius * 0.85, z }, radius = 0.55, height = 1.1, sides = 4, paint = palette.yellow,
        }
      end),
    },
  }
end

-- The spire and the station ------------------------------------------------------------------------------------------

--- Meat on the bone, along z.
local function joint()
  return {
    props.bone(5.6),
    lathe {
      rotation = { 90, 0, 0 }, sides = 10, paint = palette.pink,
      { 1, -1.6, paint = mottled { palette.brick } }, { 1.55, -0.8 }, { 1.55, 0.8 }, { 1, 1.6, paint = palette.pink },
    },
  }
end

local function spire(level)
  local top, path = course.top[level], course.track(level)
  local x, z = course.tower[1], course.tower[3]
  local rings = each(7, function(index)
    local share = (index - 1) / 6
    return { course.spiral(share) - 2 - index % 2 * 0.25, top * share - 0.1 }
  end)
  local rock = mottled { topped { top = palette.moss, side = bands { "e3c9a0", "f6e2b8", "d9a877" }, slope = 0.7 } }
  return {
    lathe {
      position = course.tower, sides = 9, jitter = 0.06, seed = 4, paint = rock,
      points = with(rings, { { 0, top + 0.3 } }),
    },
    -- Brackets hold the spiral out from the rock.
    each(spline.frames(path, 3.4, 0, -0.55), function(frame)
      local point = frame.position
      local near = (point[1] - x) ^ 2 + (point[3] - z) ^ 2 < 6.6 ^ 2
      return near and point[2] > 1.2 and shapes.rod {
        from = point, to = { x, point[2] - 3, z }, radius = 0.22, sides = 4, paint = palette.bone,
      } or nil
    end),
    shapes.rod { from = { 10, 0, 0.4 }, to = { 4.2, top - 0.1, 0 }, radius = 0.5, tip = 0.25, paint = palette.yellow },
    at(x, top + 1.2, z, joint(), { 0, -20, 0 }, 0.62 + level * 0.07),
    level == 3 and each(spline.frames(path, 3, -1.1, 0.1), function(frame)
      return frame.position[2] > 2 and fairground.bulb(frame.position, 0.26) or nil
    end),
  }
end

--- A long hut over the track, which is dark inside.
local function station(level)
  local roof = ({ palette.roofs.thatch, palette.roofs.teal, palette.roofs.red })[level]
  return group {
    position = course.station,
    box { position = { 0, 0, -0.6 }, size = { 3.7, 3.1, 5.6 }, bevel = 0.15, paint = palette.cream },
    box { position = { 0, 0, 2 }, size = { 2.9, 2.9, 0.5 }, paint = palette.black },
    box { position = { -1.7, 0, 0 }, size = { 0.4, 2.5, 2.6 }, paint = palette.black },
    box { position = { 0, 0, -0.6 }, size = { 3.8, 0.6, 5.7 }, paint = palette.brick },
    joinery.framed({ -1.85, 1.7, -2.4 }, 90, 1.1, 1.3), joinery.framed({ 0, 1.7, -3.4 }, 0, 1.6, 1.3),
    joinery.awning({ -1.9, 2.85, 0 }, -90, 2.8, palette.orange),
    joinery.tiledRoof {
      position = { 0, 3.1, -0.6 }, rotation = 90, size = { 6.3, 1.5, 4.2 }, tiles = roof, gable = palette.cream,
    },
    level > 1 and shapes.row(4, { 0, 4.7, -3 }, { 0, 4.7, 1.8 }, shapes.cone {
      radius = 0.6, height = level * 0.45, sides = 4, paint = palette.orange,
    }),
  }
end

local function grounds(level)
  local path = course.track(level)
  local plate = level == 3 and palette.gold or palette.sky
  return Model {
    group { position = course.tower, terrain.patch({ 9.4, 9.4 }, 2, palette.sand, 0.05) }, spire(level), station(level),
    track.rails(path, { rail = ({ palette.teal, palette.blue, palette.purple })[level], sleeper = palette.cream }),
    fairground.paving { round = 1.2, { -13, -12.4 }, { -7, -12.4 }, { -7, 4 }, { -13, 4 } },
    -- The rex sits on a picnic cloth.
    at(course.throat[1] - 1, 0.06, course.throat[3], each(64, function(index)
      local row, column = (index - 1) // 8, (index - 1) % 8
      local colors = level == 1 and { palette.cream, palette.lime } or {
        palette.white, level == 2 and palette.sky or palette.blue,
      }
      return extrude {
        points = shapes.rectangle(1.6, 1.6, { (row - 3.5) * 1.6, (column - 3.5) * 1.6 }),
        paint = colors[(row + column) % 2 + 1],
      }
    end), 8),
    level > 1 and at(-6, 0, -0.6, {
      lathe {
        sides = 12, paint = plate, { 1.2, 0.1 }, { 1.8, 0.45 }, { 1.5, 0.4, paint = palette.white }, { 0, 0.25 },
      },
      use "props/fossils/bones" { position = { 0, 0.3, 0 }, scale = 1.2 },
    }),
  }
end

local function bottle(color)
  return Model {
    lathe {
      paint = color,
      { 0.8, 0 }, { 0.85, 0.8, paint = palette.white }, { 0.85, 1.8, paint = color }, { 0.8, 2.5 },
      { 0.4, 2.9, paint = palette.white }, { 0.4, 3.2 }, { 0, 4.1 },
    },
  }
end

local models = { ketchup = bottle(palette.red), mustard = bottle(palette.yellow) }
for level = 1, 3 do
  models["car_" .. level] = car(level)
  models["rex_" .. level] = rex(level)
  models["grounds_" .. level] = grounds(level)
end
return models
