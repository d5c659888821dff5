-- The hill that the road comes out of, through the jaws of a great skull. The origin is in its throat.
local palette = require "lib.palette"
local props = require "lib.props"
local shapes = require "lib.shapes"
local terrain = require "scenes.park.lib.terrain"

local function crag(x, z, radius, height, seed)
  return group { position = { x, 0, z }, terrain.bluff(radius, height, seed) }
end

local function teeth(count, from, to, length)
  return shapes.row(count, from, to, function(index)
    local share = index % 2 == 0 and 1 or 0.72
    return shapes.cone { radius = 0.55 * share, height = length * share, sides = 5, paint = palette.white }
  end)
end

local function hollow(position, scale)
  return shapes.ball { position = position, scale = scale, radius = 1, sides = 7, paint = palette.black }
end

local skull = group {
  paint = mottled { palette.bone, amount = 0.03 },
  group {
    position = { 0, 6.4, 0 }, rotation = { -11, 0, 0 },
    loft {
      sides = 10,
      { 0, 0.6, -5, 3, 2 }, { 0, 1, -3, 5.2, 3.6 }, { 0, 1.1, 0.4, 5.3, 3.5 }, { 0, 0.5, 3.2, 4.4, 2.4 },
      { 0, 0.3, 6.4, 3.9, 2 }, { 0, 0.1, 8.3, 3.2, 1.7 }, { 0, -0.1, 9.2, 1.7, 1 },
    },
    mirror {
      hollow({ 3.75, 2.45, 0.3 }, { 1.45, 1.5, 1.7 }),
      shapes.ball { position = { 4.65, 3.2, 0.6 }, radius = 0.45, sides = 6, paint = palette.gold },
      hollow({ 3.2, 1.2, 4.2 }, { 0.95, 0.8, 1.35 }),
      hollow({ 1.35, 1.35, 7.7 }, { 0.6, 0.55, 0.75 }),
      loft { sides = 5, { 3.4, 3.7, -1.8, 0.5 }, { 2.9, 4.3, 0.3, 0.8 }, { 2.7, 3, 2.5, 0.4 } },
      teeth(6, { 4.5, -0.3, 2 }, { 2.9, -0.3, 8 }, -2.3),
      teeth(1, { 1.3, -0.6, 8.7 }, { 1.3, -0.6, 8.7 }, -2.2),
    },
    each({ { 4.3, -2.4 }, { 4.2, 0 }, { 3.1, 2.2 } }, function(at)
      return shapes.cone { position = { 0, at[1], at[2] }, radius = 0.75, height = 1.6, sides = 5 }
    end),
  },
  mirror {
    loft {
      sides = 6, smooth = 2,
      { 4.9, 6, -1.6, 0.8, 1.6 }, { 5.1, 2.4, -0.8, 0.9, 1.7 }, { 5, 0.6, 2, 0.8, 1 }, { 4.7, 0.4, 7.6, 0.6, 0.7 },
      { 4.7, 0.3, 8.4, 0.2 },
    },
    teeth(5, { 5, 1, 2.6 }, { 4.7, 0.8, 7.4 }, 1.6),
  },
}

return Model {
  skull,
  box { position = { 0, 0, -3 }, size = { 8.8, 5.6, 6 }, paint = palette.black },
  crag(1, -9.6, 8.6, 5.4, 1), crag(2, -8.4, 5.4, 8.4, 2), crag(7.6, -4.6, 3.6, 3.6, 3), crag(-6, -3.6, 2.8, 3.2, 4),
  crag(7, -14.5, 4.2, 3, 5),
  each({ { 8, 0.6, 1.4 }, { 10.8, -9.5, 1.7 }, { -7, 1, 1.2 } }, function(rock, index)
    return group { position = { rock[1], 0, rock[2] }, props.rock(rock[3], index) }
  end),
}
