-- A stegosaurus lies over the ramp to the basement, its back sloping into the ground. Cars drive in and out at +z, down
-- between walls that rise as the ramp sinks and into its dark mouth; guests use the door at +x.
local palette = require "lib.palette"
local parkingSign = require "models.way_in.lib.parking_sign"
local roads = require "scenes.park.lib.roads"
local shapes = require "lib.shapes"

local HIDE, MOUTH = palette.roofs.orange, 4.4

--- z, half width and height, from the portal to the root of the tail.
local BACK = { { MOUTH, 4.3, 4.2 }, { 2.4, 4.5, 4.6 }, { 0.4, 4.4, 4.3 }, { -1.6, 3.9, 3.5 }, { -3.4, 2.8, 2.4 } }

local body = loft {
  sides = 14, smooth = 2, paint = hide { back = HIDE.snowy, stripes = 3 },
  points = with(each(BACK, function(ring) return { 0, 0, ring[1], ring[2], ring[3] } end), {
    { 0, 0, -5, 1.4, 1.4 }, { -1.2, 0.3, -6.4, 0.8 }, { -3.4, 0.4, -6.5, 0.5 }, { -5.2, 0.6, -5.4, 0 },
  }),
}

local plates = each(BACK, function(ring, index)
  return shapes.plate {
    position = { 0.3, ring[3] - 0.3, ring[1] - 0.7 }, rotation = { -20, -90, 0 }, scale = ring[3] * 0.3,
    thickness = 0.25,
    paint = index % 2 == 0 and palette.teal or palette.yellow,
    { -0.5, 0 }, { -0.8, 0.7 }, { 0, 1.7 }, { 0.8, 0.7 }, { 0.5, 0 },
  }
end)

local tailSpikes = each({ -2.6, -3.8 }, function(x)
  return each({ -0.9, 0.9 }, function(lean)
    return shapes.rod {
      from = { x, 0.5, -6.4 }, to = { x - 0.4, 1.9, -6.4 + lean }, radius = 0.22, tip = 0, sides = 4,
      paint = palette.bone,
    }
  end)
end)

local head = group {
  position = { -4.6, 0.9, 2.9 }, rotation = -112, paint = HIDE.bare,
  loft {
    sides = 8, smooth = 2, paint = hide { back = HIDE.bare, belly = palette.cream, stripes = 0 },
    { 0, 0.5, -1.6, 1.3 }, { 0, 0.3, 0, 1 }, { 0, 0.4, 1.1, 1.25, 1.1 }, { 0, 0.1, 2.2, 0.95, 0.75 }, { 0, 0, 2.9, 0 },
  },
  shapes.eyes { position = { 0.6, 1.15, 1.5 }, radius = 0.5, splay = 25, lift = 28 },
}

local function foot(x, z)
  return group {
    position = { x, 0, z }, rotation = -100,
    shapes.dome { radius = 1, scale = { 0.9, 1.1, 1.4 }, sides = 7, paint = palette.shade(HIDE.bare, 0.9) },
    shapes.row(3, { -0.5, 0, 1.2 }, { 0.5, 0, 1.2 }, shapes.dome {
      radius = 0.3, sides = 5, rows = 2, paint = palette.bone,
    }),
  }
end

local portal = shapes.torus {
  position = { 0, 0, MOUTH }, rotation = { 90, 0, 0 }, radius = 4.25, thickness = 0.42, sides = 22, rows = 4,
  paint = stripes { palette.yellow, palette.iron },
}

-- The ramp in front of the mouth: the lanes' middle is at x = 0, and the walls stand at their kerbs.
local RAMP = { length = 4.2, wall = 1.9, half = roads.HALF_WIDTH + 0.25 }

local throat = shapes.ball {
  position = { 0, 0, MOUTH - 0.5 }, scale = { 3.85, 3.75, 1.1 }, radius = 1, sides = 12, paint = palette.black,
}

--- The kerb's wall at side x, as high as the ramp is deep: full at the mouth, and nothing where the ramp begins.
local function wall(x)
  local profile = { { 0, 0 }, { RAMP.length, 0 }, { RAMP.length, 0.12 }, { 0, RAMP.wall } }
  return {
    shapes.plate(with(profile, {
      position = { x, 0, MOUTH }, rotation = { 0, -90, 0 }, thickness = 0.4, paint = palette.stone,
    })),
    shapes.rod {
      from = { x, RAMP.wall + 0.05, MOUTH }, to = { x, 0.17, MOUTH + RAMP.length }, radius = 0.2, sides = 4,
      paint = stripes { palette.yellow, palette.iron },
    },
  }
end

--- The asphalt darkens towards the mouth, and arrows on the way in point down into it.
local floor = {
  each(3, function(band)
    local near = MOUTH + (band - 1) * RAMP.length / 3
    return extrude {
      position = { 0, roads.layers.marking + 0.01, near + RAMP.length / 6 },
      points = shapes.rectangle(2 * RAMP.half - 0.4, RAMP.length / 3),
      paint = palette.shade(palette.asphalt, 0.45 + band * 0.15),
    }
  end),
  each({ 1.2, 3 }, function(ahead)
    return extrude {
      position = { roads.IN - roads.MIDDLE, roads.layers.marking + 0.02, MOUTH + ahead }, paint = palette.yellow,
      { -0.9, 0.5 }, { -0.55, 0.5 }, { 0, -0.05 }, { 0.55, 0.5 }, { 0.9, 0.5 }, { 0, -0.45 },
    }
  end),
}

return Model {
  body, plates, tailSpikes, head, portal, throat, floor, wall(RAMP.half), wall(-RAMP.half), foot(-4.4, 0.2),
  foot(-3.6, -2.4),
  box { position = { 3.9, 0, -0.2 }, size = { 1.8, 2.8, 2.3 }, bevel = 0.3, paint = palette.cream },
  box { position = { 4.75, 0, -0.2 }, size = { 0.2, 2.3, 1.6 }, paint = palette.black },
  parkingSign { position = { -3.2, 3.5, 0.6 }, rotation = { -46, -90, 0 }, scale = 1.15 },
}
