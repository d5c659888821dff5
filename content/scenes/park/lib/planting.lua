-- Scattering plants and rocks. A planting is a list of { name =, x =, z =, scale =, rotation =, y = }.
local climates = require "scenes.park.lib.climates"

local planting = {}

--- How far the wind moves the tops of these families and models.
local SWAY = { palms = 0.28, trees = 0.1, ferns = 0.12, reeds = 0.2, balloons = 0.4 }
local BURNING = { ["props/furniture/torch"] = true, ["props/furniture/campfire"] = true }

--- A mix of what grows together, by the room it needs. Each field is names below models/plants/, or below
--- models/props/ for rocks and fossils; naming one twice makes it twice as common. `density` is the share of trees.
function planting.mix(fields)
  local mix = { density = fields.density or 0.42 }
  for _, layer in ipairs { "tall", "low", "flat" } do
    mix[layer] = {}
    for name in fields[layer]:gmatch "%S+" do
      table.insert(mix[layer], ((name:find "^rocks/" or name:find "^fossils/") and "props/" or "plants/") .. name)
    end
  end
  return mix
end

--- Calls `visit(x, z)` for points about `spacing` apart all over an area.
function planting.overGrid(area, spacing, roll, visit)
  local jitter = spacing * 0.33
  for x = area.south + spacing / 2, area.north, spacing do
    for z = area.east + spacing / 2, area.west, spacing do
      visit(x + roll(-jitter, jitter), z + roll(-jitter, jitter))
    end
  end
end

--- Something of the mix that fits in `room`, or nothing. A tree also needs `headroom`, so as to hide nothing behind it.
function planting.pick(mix, roll, x, z, room, headroom)
  if room < 0.6 then return nil end
  local chance = roll()
  local layer = room > 1.8 and headroom and chance < mix.density and mix.tall
    or room > 1.2 and chance < mix.density + 0.26 and mix.low or mix.flat
  return { name = roll(layer), x = x, z = z, rotation = roll(0, 360), scale = roll(0.95, 1.3) }
end

local function rendererOf(name, places)
  local family, kind = name:match "([^/]+)/([^/]+)$"
  if not BURNING[name] then return copies(name, places, { sway = SWAY[kind] or SWAY[family] }) end
  return object "Fire" {
    copies(name, places, { static = false, shadow = false, shader = "Unlit" }), animate "props/flicker",
  }
end

--- What shows copies of a model, or on some islands what stands in for it there.
function planting.renderers(name, places)
  return each(climates.variantsOf(name), function(variant)
    local renderer = rendererOf(variant.name, places)
    return variant.only and object(variant.name:match "[^/]+$") { variant.only, renderer } or renderer
  end)
end

--- The renderers for a planting, on an object that stands at `origin` ({ x, z }).
function planting.show(plants, origin)
  local x, z = table.unpack(origin or { 0, 0 })
  local names, places = {}, {}
  for _, plant in ipairs(plants) do
    if not places[plant.name] then
      places[plant.name] = {}
      table.insert(names, plant.name)
    end
    table.insert(places[plant.name], {
      position = { plant.x - x, plant.y or 0, plant.z - z }, rotation = plant.rotation, scale = plant.scale,
    })
  end
  return each(names, function(name) return planting.renderers(name, places[name]) end)
end

--- A planting from short entries { name, x, z, rotation, scale }, where the name is one below models/.
function planting.of(entries)
  return each(entries, function(entry)
    return { name = entry[1], x = entry[2], z = entry[3], rotation = entry[4], scale = entry[5], y = entry.y }
  end)
end

return planting
