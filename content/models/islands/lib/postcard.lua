-- Makes a postcard of an island: a model that is only seen from the front, along +z, where it fills a picture of
-- `postcard.SIZE`. x runs to the right and y up from the middle, and the sky is at the back.
local palette = require "lib.palette"
local shapes = require "lib.shapes"
local summer = require "data.textures.summer"

local postcard = { SIZE = { 620, 236 } }

local WIDTH = 62
local HEIGHT = WIDTH * postcard.SIZE[2] / postcard.SIZE[1]
local GROUND, HORIZON, BACK = -4.6, -1.5, 60
local SHADES = 24
--- The land leans towards the viewer by so many degrees.
local TILT = 22
--- What is flat is turned this far up to the sun, which shows its true colour, and stretched so that nobody can tell.
local SUNNY = 50

--- A description with that island's colour for every swatch, since portraits know only the first island's. What holds
--- no swatch is shared with the original.
local function inClimate(value, swatches)
  if type(value) == "string" and value:find "^@" then
    local name, factor = value:match "^@(%w+)%*?(.*)$"
    return palette.shade(swatches[name], tonumber(factor) or 1)
  end
  if type(value) ~= "table" then return value end
  local copy
  for key, item in next, value do
    local changed = type(item) ~= "number" and inClimate(item, swatches)
    if changed and changed ~= item then
      copy = copy or setmetatable(with(value, {}), getmetatable(value))
      copy[key] = changed
    end
  end
  return copy or value
end

--- A flat outline of { x, y } points; a higher `layer` lies in front of a lower one, and all lie behind the land.
function postcard.flat(points, paint, layer)
  return shapes.plate {
    points = points, thickness = 0.01, paint = paint, position = { 0, 0, BACK - 0.1 * (layer or 0) },
    rotation = { SUNNY, 0, 0 }, scale = { 1, 1 / math.cos(math.rad(SUNNY)), 1 },
  }
end

function postcard.disc(x, y, radius, paint, layer)
  return postcard.flat(shapes.circle(radius, 24, { x, y }), paint, layer)
end

--- Strips across the picture from one height to another, whose colour passes through a list.
local function gradient(from, to, colors, layer)
  local step = (to - from) / SHADES
  return each(SHADES, function(index)
    local along = (index - 0.5) / SHADES * (#colors - 1)
    local paint = palette.mix(colors[along // 1 + 1], colors[along // 1 + 2], along % 1)
    return postcard.flat(shapes.rectangle(WIDTH, math.abs(step), { 0, from + step * (index - 0.5) }), paint, layer)
  end)
end

local function glints(color)
  local roll = dice(4)
  return each(22, function()
    local centre = { roll(-28, 28), roll(-HEIGHT / 2 + 0.5, HORIZON - 0.6) }
    return postcard.flat(shapes.circle({ roll(0.7, 1.8), 0.09 }, 6, centre), color, 7)
  end)
end

local function land(water, seed)
  local roll = dice(seed)
  local coast = each(shapes.circle({ 20.5, 8 }, 14), function(point)
    return { point[1] * roll(0.94, 1.06), point[2] * roll(0.86, 1.12) }
  end)
  return extrude {
    points = coast, smooth = 3, height = 0, paint = palette.grass,
    position = { 0, GROUND, BACK / 2 }, rotation = { SUNNY - 90, 0, 0 },
    scale = { 1, 1.2, math.sin(math.rad(TILT)) / math.cos(math.rad(SUNNY)) },
    rings = {
      { grow = 0.2, y = -0.7, paint = palette.soil }, { grow = 2.6, y = -1, paint = palette.sand },
      { grow = 3.3, y = -1, paint = palette.white }, { grow = 5, y = -1, paint = water[1] },
      { grow = 6.8, y = -1, paint = water[2] },
    },
  }
end

--- `climate` names a texture and `sky` lists colours from the horizon up. `heavens` are flat shapes, and `scenery`
--- stands on the island, which reaches 20 to either side and 8 to the front and back.
function postcard.of(island)
  local texture = require("data.textures." .. island.climate)
  local water = texture.water or { "7fe3e6", "4fd0e6", "33bce3", "24a9de" }
  local picture = group {
    gradient(HORIZON, HEIGHT / 2, island.sky), island.heavens,
    gradient(HORIZON, -HEIGHT / 2, { water[4], water[3] }, 6), glints(water[1]),
    land(water, #island.climate),
    group { position = { 0, GROUND, 0 }, rotation = { -TILT, 0, 0 }, island.scenery },
  }
  return Model { inClimate(picture, with(summer.swatches, texture.swatches)) }
end

return postcard
