-- What the cars have in common. All are open, so that their guests can be seen: two sit in front and one behind.
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local coachwork = {
  WIDTH = 2.05,
  SEAT_HEIGHT = 1,
  FRONT_SEATS = 0.1,
  BACK_SEAT = -0.95,
}

--- The body up to the waist, with the seats in it. Fields: `length`, `paint`, `seats`, `bevel`, `sill` (its colour).
function coachwork.tub(fields)
  local length, width, seats = fields.length, coachwork.WIDTH, fields.seats or palette.cream
  local function backrest(z, across)
    return box { position = { 0, 1.1, z - 0.42 }, size = { across, 0.5, 0.22 }, taper = 0.88, paint = seats }
  end
  return {
    box {
      position = { 0, 0.35, 0 }, size = { width, 0.85, length }, bevel = fields.bevel or 0.22, paint = fields.paint,
    },
    box {
      position = { 0, 0.36, 0 }, size = { width - 0.3, 0.24, length + 0.24 }, paint = fields.sill or palette.stone,
    },
    box {
      position = { 0, 1.1, -0.35 }, size = { width - 0.42, 0.12, 2.2 },
      paint = palette.mix(seats, palette.woodDark, 0.4),
    },
    backrest(coachwork.FRONT_SEATS, 1.6), backrest(coachwork.BACK_SEAT, 1.5),
    shapes.cylinder {
      position = { -0.45, 1.36, 0.66 }, rotation = { -55, 0, 0 }, radius = 0.24, height = 0.06, sides = 6,
      paint = palette.black,
    },
    mirror { box { position = { 0.65, 0.76, -length / 2 }, size = { 0.36, 0.2, 0.1 }, paint = palette.berry } },
  }
end

function coachwork.headlamps(z, y)
  return mirror {
    shapes.dome {
      position = { 0.62, y or 0.86, z }, rotation = { 90, 0, 0 }, radius = 0.23, sides = 6, rows = 2, open = true,
      paint = palette.glow,
    },
  }
end

function coachwork.windscreen(position, frame, lean)
  return group {
    position = position, rotation = { -(lean or 25), 0, 0 },
    box { size = { 1.85, 0.62, 0.08 }, taper = { 0.9, 1 }, paint = frame },
    box { position = { 0, 0.08, 0 }, size = { 1.62, 0.46, 0.12 }, taper = { 0.9, 1 }, paint = palette.glass },
  }
end

--- Over the wheels at each z.
function coachwork.wings(axles, paint)
  return mirror(each(axles, function(z)
    return box { position = { 0.92, 0.8, z }, size = { 0.44, 0.32, 1.3 }, taper = { 0.8, 0.6 }, paint = paint }
  end))
end

function coachwork.stripe(x, from, to, y, paint)
  return extrude {
    position = { 0, y, 0 }, points = shapes.rectangle(0.24, to - from, { x, (from + to) / 2 }), paint = paint,
  }
end

return coachwork
