-- What stands on the Raptor Coaster's ground: the track, the bones over it, the station and the treadwheel.
local dinosaur = require "lib.dinosaur"
local fairground = require "models.rides.lib.fairground"
local palette = require "lib.palette"
local plan = require "models.rides.lib.coaster_plan"
local props = require "lib.props"
local shapes = require "lib.shapes"
local spline = require "lib.spline"
local track = require "prefabs.rides.lib.track"

local STATION_MIDDLE = 3.4

local function ribs(size)
  return mirror {
    loft {
      scale = size, sides = 4, smooth = 2, paint = palette.bone,
      { 0, 4.3, 0, 0.22 }, { 1.5, 3.8, 0, 0.3 }, { 2.25, 1.9, 0, 0.3 }, { 1.8, 0, 0, 0.22 }, { 0.9, -0.5, 0, 0.12 },
    },
  }
end

--- A ribcage that the train runs through, from one distance along the track to another.
local function ribcage(path, from, count)
  local curve, gap = spline.measure(path), 1.9
  local backbone = each(count + 2, function(index)
    local point = curve.at(from + (index - 2) * gap, 0, 4.3).position
    return with(point, { (index == 1 or index == count + 2) and 0.12 or 0.34 })
  end)
  return {
    loft { sides = 5, smooth = 2, points = backbone, paint = bands { palette.bone, palette.shade(palette.bone, 0.86) } },
    each(count, function(index)
      local frame = curve.at(from + (index - 1) * gap)
      return group { position = frame.position, rotation = frame.rotation, ribs(1) }
    end),
  }
end

local function bones(level)
  local path = plan.levels[level].path
  return Model { ribcage(path, 7.5, 2 + level), level > 1 and ribcage(path, -24.5, 4) }
end

local function platform(level)
  local planks = level == 1 and { palette.woodLight, palette.shade(palette.woodLight, 0.9) }
    or { palette.cream, palette.shade(palette.cream, 0.92) }
  return {
    shapes.row(14, { plan.LINE + 0.7, 0, -5.4 }, { plan.LINE + 0.7, 0, 10.2 }, function(index)
      return box { size = { 6, 0.62, 1.2 }, paint = planks[index % 2 + 1] }
    end),
    box { position = { plan.LINE - 2.2, 0, 2.4 }, size = { 0.4, 0.7, 17 }, paint = level == 1 and palette.wood or palette.red },
    each({ 0, -5 }, function(z)
      return box { position = { plan.LINE - 2.7, 0, z }, size = { 0.8, 0.32, 1.8 }, bevel = 0.06, paint = planks[1] }
    end),
  }
end

--- A roof with a crest of spikes along its ridge, on four posts. Its ridge runs along x.
local function shelter(width, height, roof, crest)
  local SLATS = width // 1.1
  return group {
    mirror(each({ -0.9, 0.9 }, function(z)
      return shapes.cylinder { position = { width / 2 - 0.6, 0, z }, radius = 0.2, height = height, sides = 5, paint = palette.wood }
    end)),
    shapes.row(SLATS, { (width / SLATS - width) / 2, height, 0 }, { (width - width / SLATS) / 2, height, 0 }, function(index)
      return group {
        shapes.roof { size = { width / SLATS, 1.3, 3.2 }, paint = roof[index % 2 + 1] },
        shapes.cone { position = { 0, 1.15, 0 }, scale = { 1, 1, 0.5 }, radius = 0.5, height = 0.9, sides = 4, paint = crest },
      }
    end),
  }
end

local function tower(x, height, roof)
  return group {
    position = { x, 0, 0 },
    lathe {
      sides = 8, paint = bands { palette.cream, palette.shade(palette.cream, 0.9) },
      { 1.25, 0 }, { 1.15, height / 3 }, { 1.1, height * 2 / 3 }, { 1.05, height },
    },
    box { position = { 0, height - 2.6, 0.95 }, size = { 0.7, 1.2, 0.3 }, taper = { 0.6, 1 }, paint = palette.iron },
    lathe { sides = 10, paint = stripes(roof), { 1.7, height }, { 1.7, height + 0.25 }, { 0.7, height + 1.3 }, { 0, height + 2.6 } },
    group { position = { 0, height + 2, 0 }, rotation = 90, scale = 0.7, props.flag(palette.gold, 2.6) },
  }
end

local function station(level)
  local roof = ({
    { palette.thatch, palette.shade(palette.thatch, 0.88) }, { palette.red, palette.white }, { palette.red, palette.gold },
  })[level]
  return Model {
    platform(level),
    group {
      position = { plan.LINE + 2.9, 0.6, STATION_MIDDLE + 1.4 }, rotation = -90,
      shelter(level == 1 and 7.7 or 8.8, 3.1, roof, plan.levels[level].crest),
      level == 3 and { tower(-5.4, 4.6, roof), tower(5.4, 4.6, roof) },
    },
  }
end

--- The wheel turns about x, round its origin.
local function wheel(level)
  local radius, style = plan.wheel.radius, plan.levels[level]
  return Model {
    group {
      rotation = { 0, 0, 90 },
      each({ -1.15, 1.15 }, function(y)
        return shapes.torus {
          position = { 0, y, 0 }, radius = radius, thickness = 0.2, rows = 4, sides = 14, paint = style.rails.rail,
        }
      end),
      shapes.around(14, radius, box { position = { 0, -1.15, 0 }, size = { 0.7, 2.3, 0.14 }, paint = style.rails.sleeper }),
      shapes.around(7, 0, shapes.rod {
        from = { 0, -1.15, 0 }, to = { 0, -1.15, radius }, radius = 0.12, sides = 4, paint = palette.white,
      }),
      shapes.cylinder { position = { 0, -1.7, 0 }, radius = 0.6, height = 0.7, paint = palette.gold },
    },
  }
end

--- What the wheel hangs from, with the joint of meat that keeps the raptor running.
local function wheelStand()
  local axle = plan.wheel.axle
  return Model {
    shapes.cylinder { radius = 4.1, height = 0.2, bevel = 0.1, sides = 12, scale = { 0.7, 1, 1 }, paint = palette.stone },
    each({ -2.2, 2.2 }, function(z)
      return shapes.rod { from = { 2, 0, z }, to = { 1.6, axle, 0 }, radius = 0.28, paint = palette.woodDark }
    end),
    loft {
      sides = 5, smooth = 2, paint = palette.woodDark,
      { 0, 0, -5.4, 0.2 }, { 0, 3.4, -5.5, 0.16 }, { 0, 5, -5, 0.12 }, { 0, 5.2, -4.2, 0.08 },
    },
    group {
      position = { 0, 3.9, -4.2 }, rotation = { 90, 0, 0 }, props.bone(2),
      shapes.ball { radius = 0.62, scale = { 1, 1, 1.15 }, sides = 7, paint = palette.brick },
    },
  }
end

local function floor(outline, y, paint)
  return extrude(with(outline, { position = { 0, y, 0 }, smooth = 3, paint = paint }))
end

local POND = { { 6, -0.5 }, { 8.5, -3 }, { 11.4, -1.5 }, { 11.6, 4 }, { 9, 6 }, { 6, 4 } }
local CLEARING = { { -7, -9 }, { -3, -14 }, { 5, -14 }, { 9, -8 }, { 6, 0 }, { 6, 10 }, { 1, 13.4 }, { -5, 11 }, { -6.5, 0 } }

local models = {
  wheel_stand = wheelStand(),
  floor = Model {
    fairground.paving { round = 1, { -13.2, -9 }, { -11.8, -9 }, { -11.8, 2 }, { -13.2, 2 } },
    floor(CLEARING, 0.05, palette.sand), floor(with(POND, { grow = 0.6 }), 0.07, palette.edging),
  },
  pond = Model { lake(with(POND, { position = { 0, 0.11, 0 }, smooth = 3 })) },
  statue = Model {
    shapes.cylinder { radius = 1.6, top = 1.3, height = 1.4, bevel = 0.15, paint = palette.stone },
    use(dinosaur.raptor { scale = 0.7, head = 1.3 }) { position = { 0, 1.4, 0 }, repaint = palette.gold },
  },
}
for level, style in ipairs(plan.levels) do
  models["track_" .. level] = Model { track.rails(style.path, style.rails), track.supports(style.path, style.posts) }
  models["bones_" .. level] = bones(level)
  models["station_" .. level] = station(level)
  models["wheel_" .. level] = wheel(level)
end
return models
