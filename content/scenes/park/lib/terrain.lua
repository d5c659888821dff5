-- Natural shapes of the ground.
local palette = require "lib.palette"
local shapes = require "lib.shapes"

local terrain = {}

--- An uneven, rounded outline that stays inside the `radii` ({ x, z }).
function terrain.blob(radii, seed, centre)
  local roll, x, z = dice(seed), table.unpack(centre or { 0, 0 })
  local points = each(shapes.circle(radii, 8), function(point)
    local share = roll(0.78, 1)
    return { x + point[1] * share, z + point[2] * share }
  end)
  return { points = points, smooth = 3 }
end

--- Such an outline as a flat patch at the height `y`.
function terrain.patch(radii, seed, paint, y)
  return extrude(with(terrain.blob(radii, seed), { position = { 0, y, 0 }, paint = paint }))
end

--- A steep, flat-topped rise of rock with grass on it.
function terrain.bluff(radius, height, seed)
  return lathe {
    sides = 9, jitter = 0.11, seed = seed, paint = mottled { palette.rockDark },
    { radius, -0.2 }, { radius * 0.95, height * 0.4, paint = mottled { palette.rock } },
    { radius * 0.86, height - 0.45, paint = palette.shade(palette.grass, 0.85) },
    { radius * 0.88, height - 0.1, paint = mottled { palette.meadow, amount = 0.03 } }, { 0, height + 0.2 },
  }
end

return terrain
