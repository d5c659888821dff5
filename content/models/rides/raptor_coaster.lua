-- What stands on the Raptor Coaster's ground: the track, the bones over it, the station and the treadwheel.
local dinosaur = require "lib.dinosaur"
local fairground = require "models.rides.lib.fairground"
local joinery = require "models.buildings.lib.joinery"
local lettering = require "models.way_in.lib.lettering"
local palette = require "lib.palette"
local plan = require "models.rides.lib.coaster_plan"
local props = require "lib.props"
local shapes = require "lib.shapes"
local spline = require "lib.spline"
local track = require "prefabs.rides.lib.track"

local STATION_MIDDLE = 3.4

local ribs = mirror {
  loft {
    sides = 6, smooth = 2, paint = palette.white,
    { 0, 4.3, 0, 0.26 }, { 1.6, 3.8, 0, 0.38 }, { 2.35, 1.9, 0, 0.38 }, { 1.9, 0, 0, 0.28 }, { 0.9, -0.5, 0, 0.12 },
  },
}

--- A ribcage that the train runs through, with its skull towards the start of the track.
local function ribcage(path, from, count)
  local curve, gap = spline.measure(path), 2.3
  local function overTrack(distance, height)
    local x, y, z = table.unpack(curve.at(distance).position)
    return { x, y + height, z }
  end
  local backbone = each(count + 2, function(index)
    local point = overTrack(from + (index - 2) * gap, 4.3)
    return with(point, { (index == 1 or index == count + 2) and 0.12 or 0.34 })
  end)
  return {
    use "props/fossils/skull" {
      position = overTrack(from - 1.2, 3.9), rotation = { -8, curve.at(from - 1.2).heading + 180, 0 }, scale = 1.15,
    },
    loft {
      sides = 5, smooth = 2, points = backbone, paint = bands { palette.bone, palette.shade(palette.bone, 0.86) },
    },
    each(count, function(index)
      local frame = curve.at(from + (index - 1) * gap)
      return group { position = frame.position, rotation = frame.heading, ribs }
    end),
  }
end

local function bones(level)
  local path = plan.levels[level].path
  return Model { level == 1 and ribcage(path, 17, 4) or ribcage(path, -23, 3) }
end

local function platform(level)
  local planks = level == 1 and { palette.woodLight, palette.shade(palette.woodLight, 0.9) }
    or { palette.cream, palette.shade(palette.cream, 0.92) }
  return {
    shapes.row(14, { plan.LINE + 0.7, 0, -5.4 }, { plan.LINE + 0.7, 0, 10.2 }, function(index)
      return box { size = { 6, 0.62, 1.2 }, paint = planks[index % 2 + 1] }
    end),
    box {
      position = { plan.LINE - 2.2, 0, 2.4 }, size = { 0.4, 0.7, 17 },
      paint = level == 1 and palette.wood or palette.red,
    },
    each({ 0, -5 }, function(z)
      return box { position = { plan.LINE - 2.7, 0, z }, size = { 0.8, 0.32, 1.8 }, bevel = 0.06, paint = planks[1] }
    end),
  }
end

local function sign(crest)
  return {
    box { size = { 7.2, 1.9, 0.3 }, bevel = 0.12, paint = palette.ink },
    lettering("RAPTOR", { position = { 0, 0.95, 0.2 }, scale = 1.12, paint = palette.yellow }),
    shapes.row(6, { -2.9, 1.85, 0 }, { 2.9, 1.85, 0 },
      shapes.cone { scale = { 1, 1, 0.4 }, radius = 0.55, height = 0.8, sides = 4, paint = crest }),
  }
end

--- A roof on four posts, with the sign on top. Its ridge runs along x. `roof` is tiles, or two stripes.
local function shelter(width, height, roof, crest)
  local slats = width // 1.1
  local reach = (width - width / slats) / 2
  return group {
    mirror(each({ -0.9, 0.9 }, function(z)
      return shapes.cylinder {
        position = { width / 2 - 0.6, 0, z }, radius = 0.2, height = height, sides = 5, paint = palette.wood,
      }
    end)),
    roof.snowy and joinery.tiledRoof {
      position = { 0, height, 0 }, size = { width, 0.9, 3 }, tiles = roof, gable = palette.wood,
    } or shapes.row(slats, { -reach, height, 0 }, { reach, height, 0 }, function(index)
      return shapes.roof { size = { width / slats, 1.1, 3.2 }, paint = roof[index % 2 + 1] }
    end),
    group { position = { 0, height + 0.9, 0.5 }, rotation = { -32, 0, 0 }, sign(crest) },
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
    lathe {
      sides = 10, paint = stripes(roof), { 1.7, height }, { 1.7, height + 0.25 }, { 0.7, height + 1.3 },
      { 0, height + 2.6 },
    },
    shapes.ball { position = { 0, height + 2.7, 0 }, radius = 0.3, sides = 5, paint = palette.gold },
  }
end

local function station(level)
  local roof = ({
    palette.roofs.thatch, { palette.red, palette.white }, { palette.red, palette.gold },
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

--- A cogged drum for the raptor to run on. It turns about x, round its origin.
local function wheel(level)
  local radius, color = plan.wheel.radius, plan.levels[level].rails.rail
  return Model {
    rotation = { 0, 0, 90 },
    lathe {
      sides = 12, paint = stripes { color, palette.white }, { 0, -1.5 }, { radius, -1.3 }, { radius, 1.3 }, { 0, 1.5 },
    },
    each({ -1.55, 1.25 }, function(y)
      return shapes.around(12, radius, box { position = { 0, y, 0 }, size = { 0.55, 0.3, 0.7 }, paint = palette.gold })
    end),
    shapes.cylinder { position = { 0, -2.1, 0 }, radius = 0.4, height = 4.2, sides = 6, paint = palette.gold },
  }
end

--- What the drum rests on, with the joint of meat that keeps the raptor running.
local function wheelStand()
  local axle = plan.wheel.axle
  return Model {
    shapes.cylinder { radius = 3.2, height = 0.25, bevel = 0.1, sides = 12, paint = palette.edging },
    mirror(each({ -1.5, 1.5 }, function(z)
      return shapes.rod { from = { 2.2, 0, z }, to = { 1.85, axle, 0 }, radius = 0.24, paint = palette.wood }
    end)),
    loft {
      sides = 5, smooth = 2, paint = palette.wood,
      { 2, 0, -6.2, 0.24 }, { 1.8, 5.5, -6.6, 0.18 }, { 1, 8.6, -6, 0.13 }, { 0, 9, -5, 0.09 }, { 0, 8, -4.9, 0.05 },
    },
    group {
      position = { 0, 7, -4.9 }, rotation = { 90, 0, 0 }, props.bone(2.3),
      shapes.ball { radius = 0.72, scale = { 1, 1, 1.1 }, sides = 7, paint = palette.brick },
    },
  }
end

local function floor(outline, y, paint)
  return extrude(with(outline, { position = { 0, y, 0 }, smooth = 3, paint = paint }))
end

--- A raptor's trail, from the drum to the volcano's foot.
local footprints = shapes.along({ { -3.4, 0.02, 10.5 }, { -3.8, 0.02, 5 }, { -2.4, 0.02, 1 }, { 2, 0.02, 2 } }, 1.7,
  function(index) return use "props/fossils/footprint" { position = { index % 2 - 0.5, 0.03, 0 }, scale = 0.55 } end)

local POND = { { 6, -0.5 }, { 8.5, -3 }, { 11.4, -1.5 }, { 11.6, 4 }, { 9, 6 }, { 6, 4 } }
local CLEARING = {
  { -7, -9 }, { -3, -14 }, { 5, -14 }, { 9, -8 }, { 6, 0 }, { 6, 10 }, { 1, 13.4 }, { -5, 11 }, { -6.5, 0 },
}

local models = {
  wheel_stand = wheelStand(),
  floor = Model {
    fairground.paving { round = 1, { -13.2, -9 }, { -11.8, -9 }, { -11.8, 2 }, { -13.2, 2 } },
    floor(CLEARING, 0.05, palette.sand), floor(with(POND, { grow = 0.6 }), 0.07, palette.edging), footprints,
  },
  pond = Model { lake(with(POND, { position = { 0, 0.11, 0 }, smooth = 3 })) },
  statue = Model {
    shapes.cylinder { radius = 1.6, top = 1.3, height = 1.4, bevel = 0.15, paint = palette.stone },
    use(dinosaur.raptor { scale = 0.7, head = 1.3 }) { position = { 0, 1.4, 0 }, repaint = palette.gold },
  },
}
for level, style in ipairs(plan.levels) do
  models["track_" .. level] = Model {
    track.rails(style.path, style.rails), track.supports(style.path, style.posts),
  }
  models["bones_" .. level] = bones(level)
  models["station_" .. level] = station(level)
  models["wheel_" .. level] = wheel(level)
end
return models
